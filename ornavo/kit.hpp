/*
 * Gathers the kit's component objects into a tree of plain structs. Kit holds the shared Component
 * and three groups, each group holds one slot struct per component folder, and each slot holds a
 * shared pointer to a const component object. Every component is reached by a fixed path, such as
 * kit.Atoms.Inputs.TextInput. The structs are aggregates that run no code, and their slots start
 * null until filled. Including this header pulls in every component header, so changing any of
 * those headers rebuilds every file that includes this one.
 */
#pragma once

#include <memory>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/buttons/button_cmp.hpp"
#include "ornavo/components/atoms/buttons/button_alp_cmp.hpp"
#include "ornavo/components/atoms/buttons_groups/buttons_group_alp_cmp.hpp"
#include "ornavo/components/atoms/headers/header_cmp.hpp"
#include "ornavo/components/atoms/fields/field_cmp.hpp"
#include "ornavo/components/atoms/dropdowns/dropdown_cmp.hpp"
#include "ornavo/components/atoms/inputs/text_input_cmp.hpp"
#include "ornavo/components/atoms/inputs/text_input_alp_cmp.hpp"
#include "ornavo/components/atoms/inputs/rich_text_input_cmp.hpp"
#include "ornavo/components/atoms/inputs/text_area_input_cmp.hpp"
#include "ornavo/components/atoms/inputs/text_area_input_alp_cmp.hpp"
#include "ornavo/components/atoms/inputs/integer_input_cmp.hpp"
#include "ornavo/components/atoms/inputs/integer_input_alp_cmp.hpp"
#include "ornavo/components/atoms/inputs/radio_input_alp_cmp.hpp"
#include "ornavo/components/atoms/inputs/decimal_input_cmp.hpp"
#include "ornavo/components/atoms/inputs/file_input_cmp.hpp"
#include "ornavo/components/atoms/inputs/boolean_input_cmp.hpp"
#include "ornavo/components/atoms/inputs/boolean_input_alp_cmp.hpp"
#include "ornavo/components/atoms/inputs/switch_input_cmp.hpp"
#include "ornavo/components/atoms/inputs/switch_input_alp_cmp.hpp"
#include "ornavo/components/atoms/inputs/select_input_cmp.hpp"
#include "ornavo/components/atoms/inputs/select_input_alp_cmp.hpp"
#include "ornavo/components/atoms/inputs/json_input_cmp.hpp"
#include "ornavo/components/atoms/inputs/hidden_input_cmp.hpp"
#include "ornavo/components/atoms/inputs/datetime_input_cmp.hpp"
#include "ornavo/components/atoms/inputs/advanced_select_input_cmp.hpp"
#include "ornavo/components/atoms/inputs/grid_id_input_cmp.hpp"
#include "ornavo/components/atoms/shows/text_show_cmp.hpp"
#include "ornavo/components/atoms/shows/rich_text_show_cmp.hpp"
#include "ornavo/components/atoms/cells/text_cell_cmp.hpp"
#include "ornavo/components/atoms/cells/pill_cell_cmp.hpp"
#include "ornavo/components/atoms/cells/integer_cell_cmp.hpp"
#include "ornavo/components/atoms/cells/decimal_cell_cmp.hpp"
#include "ornavo/components/atoms/cells/boolean_cell_cmp.hpp"
#include "ornavo/components/atoms/cells/time_cell_cmp.hpp"
#include "ornavo/components/atoms/cells/json_cell_cmp.hpp"
#include "ornavo/components/atoms/cells/long_text_cell_cmp.hpp"
#include "ornavo/components/atoms/cells/rich_text_cell_cmp.hpp"
#include "ornavo/components/atoms/cells/relation_cell_cmp.hpp"
#include "ornavo/components/atoms/placeholders/placeholder_cmp.hpp"
#include "ornavo/components/atoms/icons/icon_cmp.hpp"
#include "ornavo/components/atoms/links/link_cmp.hpp"
#include "ornavo/components/atoms/resources/resource_cmp.hpp"
#include "ornavo/components/atoms/card_header/card_header_cmp.hpp"
#include "ornavo/components/atoms/card_bodies/duo_card_body_cmp.hpp"
#include "ornavo/components/atoms/card_wrapper/card_wrapper_cmp.hpp"
#include "ornavo/components/atoms/tabs/tab_cmp.hpp"
#include "ornavo/components/atoms/paginations/pagination_cmp.hpp"
#include "ornavo/components/molecules/alerts/alert_cmp.hpp"
#include "ornavo/components/molecules/messages/message_cmp.hpp"
#include "ornavo/components/molecules/trees/tree_cmp.hpp"
#include "ornavo/components/molecules/popovers/popover_cmp.hpp"
#include "ornavo/components/molecules/stepper/stepper_cmp.hpp"
#include "ornavo/components/molecules/navbars/navbar_cmp.hpp"
#include "ornavo/components/organisms/tables/table_cmp.hpp"
#include "ornavo/components/organisms/tables/key_value_table_cmp.hpp"
#include "ornavo/components/organisms/cards/card_cmp.hpp"
#include "ornavo/components/organisms/modals/modal_cmp.hpp"
#include "ornavo/components/organisms/forms/form_cmp.hpp"
#include "ornavo/components/organisms/forms/delete_form_cmp.hpp"
#include "ornavo/components/organisms/sidebars/sidebar_cmp.hpp"
#include "ornavo/components/organisms/navbars/navbar_cmp.hpp"
#include "ornavo/components/organisms/navbars/dual_navbar_cmp.hpp"
#include "ornavo/components/organisms/grids/icon_card_grid_cmp.hpp"
#include "ornavo/components/organisms/grids/key_value_grid_cmp.hpp"
#include "ornavo/components/organisms/duo_card/peek_duo_card_cmp.hpp"
#include "ornavo/components/organisms/menus/menu_cmp.hpp"
#include "ornavo/components/organisms/navmenus/navmenu_cmp.hpp"
#include "ornavo/components/organisms/key_point/key_point_cmp.hpp"
#include "ornavo/components/organisms/logs/logs_cmp.hpp"

namespace ornavo {

// A slot is a shared_ptr to const, so whoever holds a Kit may call only const members of a
// component. Copying a Kit copies pointers: all copies share the same objects, which live until
// the last copy goes.
struct AtomsButtonsSlots {
  std::shared_ptr<const components::atoms::buttons::ButtonCmp> Button;
  std::shared_ptr<const components::atoms::buttons::ButtonAlpCmp> ButtonAlp;
};

// A single slot still gets a struct of its own, as every folder does, so the path keeps the folder
// name: Atoms.ButtonsGroups.ButtonsGroupAlp.
struct AtomsButtonsGroupsSlots {
  std::shared_ptr<const components::atoms::buttons_groups::ButtonsGroupAlpCmp> ButtonsGroupAlp;
};

struct AtomsHeadersSlots {
  std::shared_ptr<const components::atoms::headers::HeaderCmp> Header;
};

struct AtomsFieldsSlots {
  std::shared_ptr<const components::atoms::fields::FieldCmp> Field;
};

struct AtomsDropdownsSlots {
  std::shared_ptr<const components::atoms::dropdowns::DropdownCmp> Dropdown;
};

// Twenty-one input slots. Only some inputs have a form with the Alp suffix, and RadioInputAlp has
// no plain counterpart. Naming an undeclared slot does not compile, while a declared slot that was
// never filled is a null pointer.
struct AtomsInputsSlots {
  std::shared_ptr<const components::atoms::inputs::TextInputCmp> TextInput;
  std::shared_ptr<const components::atoms::inputs::TextInputAlpCmp> TextInputAlp;
  std::shared_ptr<const components::atoms::inputs::RichTextInputCmp> RichTextInput;
  std::shared_ptr<const components::atoms::inputs::TextAreaInputCmp> TextAreaInput;
  std::shared_ptr<const components::atoms::inputs::TextAreaInputAlpCmp> TextAreaInputAlp;
  std::shared_ptr<const components::atoms::inputs::IntegerInputCmp> IntegerInput;
  std::shared_ptr<const components::atoms::inputs::IntegerInputAlpCmp> IntegerInputAlp;
  // The only radio slot; there is no RadioInput member.
  std::shared_ptr<const components::atoms::inputs::RadioInputAlpCmp> RadioInputAlp;
  std::shared_ptr<const components::atoms::inputs::DecimalInputCmp> DecimalInput;
  std::shared_ptr<const components::atoms::inputs::FileInputCmp> FileInput;
  std::shared_ptr<const components::atoms::inputs::BooleanInputCmp> BooleanInput;
  std::shared_ptr<const components::atoms::inputs::BooleanInputAlpCmp> BooleanInputAlp;
  std::shared_ptr<const components::atoms::inputs::SwitchInputCmp> SwitchInput;
  std::shared_ptr<const components::atoms::inputs::SwitchInputAlpCmp> SwitchInputAlp;
  std::shared_ptr<const components::atoms::inputs::SelectInputCmp> SelectInput;
  std::shared_ptr<const components::atoms::inputs::SelectInputAlpCmp> SelectInputAlp;
  std::shared_ptr<const components::atoms::inputs::JsonInputCmp> JsonInput;
  std::shared_ptr<const components::atoms::inputs::HiddenInputCmp> HiddenInput;
  std::shared_ptr<const components::atoms::inputs::DatetimeInputCmp> DatetimeInput;
  // AdvancedSelectInput is a type separate from SelectInput and SelectInputAlp, not a mode of
  // either.
  std::shared_ptr<const components::atoms::inputs::AdvancedSelectInputCmp> AdvancedSelectInput;
  std::shared_ptr<const components::atoms::inputs::GridIdInputCmp> GridIdInput;
};

struct AtomsShowsSlots {
  std::shared_ptr<const components::atoms::shows::TextShowCmp> TextShow;
  std::shared_ptr<const components::atoms::shows::RichTextShowCmp> RichTextShow;
};

// Ten cell slots, each of its own type. Slots are named, not indexed, so code picks a cell by
// member name at compile time.
struct AtomsCellsSlots {
  std::shared_ptr<const components::atoms::cells::TextCellCmp> TextCell;
  std::shared_ptr<const components::atoms::cells::PillCellCmp> PillCell;
  std::shared_ptr<const components::atoms::cells::IntegerCellCmp> IntegerCell;
  std::shared_ptr<const components::atoms::cells::DecimalCellCmp> DecimalCell;
  std::shared_ptr<const components::atoms::cells::BooleanCellCmp> BooleanCell;
  std::shared_ptr<const components::atoms::cells::TimeCellCmp> TimeCell;
  std::shared_ptr<const components::atoms::cells::JsonCellCmp> JsonCell;
  std::shared_ptr<const components::atoms::cells::LongTextCellCmp> LongTextCell;
  std::shared_ptr<const components::atoms::cells::RichTextCellCmp> RichTextCell;
  std::shared_ptr<const components::atoms::cells::RelationCellCmp> RelationCell;
};

struct AtomsPlaceholdersSlots {
  std::shared_ptr<const components::atoms::placeholders::PlaceholderCmp> Placeholder;
};

struct AtomsIconsSlots {
  std::shared_ptr<const components::atoms::icons::IconCmp> Icon;
};

struct AtomsLinksSlots {
  std::shared_ptr<const components::atoms::links::LinkCmp> Link;
};

struct AtomsResourcesSlots {
  std::shared_ptr<const components::atoms::resources::ResourceCmp> Resource;
};

// Members keep the singular or plural form of their folders: the paths are
// Atoms.CardHeader.CardHeader but Atoms.CardBodies.DuoCardBody.
struct AtomsCardHeaderSlots {
  std::shared_ptr<const components::atoms::card_header::CardHeaderCmp> CardHeader;
};

struct AtomsCardBodiesSlots {
  std::shared_ptr<const components::atoms::card_bodies::DuoCardBodyCmp> DuoCardBody;
};

struct AtomsCardWrapperSlots {
  std::shared_ptr<const components::atoms::card_wrapper::CardWrapperCmp> CardWrapper;
};

struct AtomsTabsSlots {
  std::shared_ptr<const components::atoms::tabs::TabCmp> Tab;
};

struct AtomsPaginationsSlots {
  std::shared_ptr<const components::atoms::paginations::PaginationCmp> Pagination;
};

// Member order fixes the order of brace initialisation and the reverse order of destruction.
// Destroying a slot frees its component only when no other Kit copy still points to it.
struct AtomsGroup {
  AtomsButtonsSlots Buttons;
  AtomsButtonsGroupsSlots ButtonsGroups;
  AtomsHeadersSlots Headers;
  AtomsFieldsSlots Fields;
  AtomsDropdownsSlots Dropdowns;
  AtomsInputsSlots Inputs;
  AtomsShowsSlots Shows;
  AtomsCellsSlots Cells;
  AtomsPlaceholdersSlots Placeholders;
  AtomsIconsSlots Icons;
  AtomsLinksSlots Links;
  AtomsResourcesSlots Resources;
  AtomsCardHeaderSlots CardHeader;
  AtomsCardBodiesSlots CardBodies;
  AtomsCardWrapperSlots CardWrapper;
  AtomsTabsSlots Tabs;
  AtomsPaginationsSlots Paginations;
};

// Every molecule slot struct holds exactly one slot, and paths still read
// Molecules.<folder>.<component>.
struct MoleculesAlertsSlots {
  std::shared_ptr<const components::molecules::alerts::AlertCmp> Alert;
};

struct MoleculesMessagesSlots {
  std::shared_ptr<const components::molecules::messages::MessageCmp> Message;
};

struct MoleculesTreesSlots {
  std::shared_ptr<const components::molecules::trees::TreeCmp> Tree;
};

struct MoleculesPopoversSlots {
  std::shared_ptr<const components::molecules::popovers::PopoverCmp> Popover;
};

struct MoleculesStepperSlots {
  std::shared_ptr<const components::molecules::stepper::StepperCmp> Stepper;
};

// This NavbarCmp lives in molecules::navbars and is not the organisms::navbars::NavbarCmp below.
// Both slots are named Navbar, so only the group in the path tells them apart.
struct MoleculesNavbarsSlots {
  std::shared_ptr<const components::molecules::navbars::NavbarCmp> Navbar;
};

// Stepper is singular like its folder, so the path is Molecules.Stepper.Stepper.
struct MoleculesGroup {
  MoleculesAlertsSlots Alerts;
  MoleculesMessagesSlots Messages;
  MoleculesTreesSlots Trees;
  MoleculesPopoversSlots Popovers;
  MoleculesStepperSlots Stepper;
  MoleculesNavbarsSlots Navbars;
};

// Two table types side by side: KeyValueTable is a type of its own, not a setting of Table.
struct OrganismsTablesSlots {
  std::shared_ptr<const components::organisms::tables::TableCmp> Table;
  std::shared_ptr<const components::organisms::tables::KeyValueTableCmp> KeyValueTable;
};

struct OrganismsCardsSlots {
  std::shared_ptr<const components::organisms::cards::CardCmp> Card;
};

struct OrganismsModalsSlots {
  std::shared_ptr<const components::organisms::modals::ModalCmp> Modal;
};

struct OrganismsFormsSlots {
  std::shared_ptr<const components::organisms::forms::FormCmp> Form;
  std::shared_ptr<const components::organisms::forms::DeleteFormCmp> DeleteForm;
};

struct OrganismsSidebarsSlots {
  std::shared_ptr<const components::organisms::sidebars::SidebarCmp> Sidebar;
};

// kit.Organisms.Navbars.Navbar and kit.Molecules.Navbars.Navbar point to objects of different
// types.
struct OrganismsNavbarsSlots {
  std::shared_ptr<const components::organisms::navbars::NavbarCmp> Navbar;
  std::shared_ptr<const components::organisms::navbars::DualNavbarCmp> DualNavbar;
};

struct OrganismsGridsSlots {
  std::shared_ptr<const components::organisms::grids::IconCardGridCmp> IconCardGrid;
  std::shared_ptr<const components::organisms::grids::KeyValueGridCmp> KeyValueGrid;
};

// PeekDuoCard lives in organisms, while DuoCardBody sits in Atoms.CardBodies; they are different
// types in different groups.
struct OrganismsDuoCardSlots {
  std::shared_ptr<const components::organisms::duo_card::PeekDuoCardCmp> PeekDuoCard;
};

struct OrganismsMenusSlots {
  std::shared_ptr<const components::organisms::menus::MenuCmp> Menu;
};

struct OrganismsNavmenusSlots {
  std::shared_ptr<const components::organisms::navmenus::NavmenuCmp> Navmenu;
};

struct OrganismsKeyPointSlots {
  std::shared_ptr<const components::organisms::key_point::KeyPointCmp> KeyPoint;
};

// The folder and the component share a name, so the path repeats it: Organisms.Logs.Logs.
struct OrganismsLogsSlots {
  std::shared_ptr<const components::organisms::logs::LogsCmp> Logs;
};

// Twelve organism folders, one struct each, in the same order as the includes above.
struct OrganismsGroup {
  OrganismsTablesSlots Tables;
  OrganismsCardsSlots Cards;
  OrganismsModalsSlots Modals;
  OrganismsFormsSlots Forms;
  OrganismsSidebarsSlots Sidebars;
  OrganismsNavbarsSlots Navbars;
  OrganismsGridsSlots Grids;
  OrganismsDuoCardSlots DuoCard;
  OrganismsMenusSlots Menus;
  OrganismsNavmenusSlots Navmenus;
  OrganismsKeyPointSlots KeyPoint;
  OrganismsLogsSlots Logs;
};

// Every component object of the kit, made once by New and shared by all who draw with it.
struct Kit {
  // The base Component sits beside the groups, not inside one; as the first member it is built
  // first and destroyed last.
  std::shared_ptr<const components::Component> Component;
  AtomsGroup Atoms;
  MoleculesGroup Molecules;
  // As the last member, Organisms has its slots released first when a Kit is destroyed.
  OrganismsGroup Organisms;
};

// Makes one shared Component (debug off unless data turns it on; fixed from then on) and one
// object of every component type, wired to each other by slot. Two calls share nothing.
Kit New(components::ComponentData data = {});

}  // namespace ornavo
