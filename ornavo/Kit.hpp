/*
 * Gathers one pointer to every component type of the kit into a tree of plain structs, grouped as
 * atoms, molecules and organisms, with one slot struct per component folder. The structs hold no
 * logic. In a default-constructed Kit every pointer is null, and it is New that fills them. Each
 * slot is a shared_ptr, so copying a Kit or any of its groups copies only the pointers, and every
 * copy draws with the same component objects. Components that draw through others, such as the
 * client-side button, hold their own pointers to those objects and have no link back to the Kit.
 */
#pragma once

#include <memory>

#include "ornavo/components/Component.hpp"
#include "ornavo/components/atoms/buttons/ButtonCmp.hpp"
#include "ornavo/components/atoms/buttons/ButtonAlpCmp.hpp"
#include "ornavo/components/atoms/buttons_groups/ButtonsGroupAlpCmp.hpp"
#include "ornavo/components/atoms/headers/HeaderCmp.hpp"
#include "ornavo/components/atoms/fields/FieldCmp.hpp"
#include "ornavo/components/atoms/dropdowns/DropdownCmp.hpp"
#include "ornavo/components/atoms/inputs/TextInputCmp.hpp"
#include "ornavo/components/atoms/inputs/TextInputAlpCmp.hpp"
#include "ornavo/components/atoms/inputs/RichTextInputCmp.hpp"
#include "ornavo/components/atoms/inputs/TextAreaInputCmp.hpp"
#include "ornavo/components/atoms/inputs/TextAreaInputAlpCmp.hpp"
#include "ornavo/components/atoms/inputs/IntegerInputCmp.hpp"
#include "ornavo/components/atoms/inputs/IntegerInputAlpCmp.hpp"
#include "ornavo/components/atoms/inputs/RadioInputAlpCmp.hpp"
#include "ornavo/components/atoms/inputs/DecimalInputCmp.hpp"
#include "ornavo/components/atoms/inputs/FileInputCmp.hpp"
#include "ornavo/components/atoms/inputs/BooleanInputCmp.hpp"
#include "ornavo/components/atoms/inputs/BooleanInputAlpCmp.hpp"
#include "ornavo/components/atoms/inputs/SwitchInputCmp.hpp"
#include "ornavo/components/atoms/inputs/SwitchInputAlpCmp.hpp"
#include "ornavo/components/atoms/inputs/SelectInputCmp.hpp"
#include "ornavo/components/atoms/inputs/SelectInputAlpCmp.hpp"
#include "ornavo/components/atoms/inputs/JsonInputCmp.hpp"
#include "ornavo/components/atoms/inputs/HiddenInputCmp.hpp"
#include "ornavo/components/atoms/inputs/DatetimeInputCmp.hpp"
#include "ornavo/components/atoms/inputs/AdvancedSelectInputCmp.hpp"
#include "ornavo/components/atoms/inputs/GridIdInputCmp.hpp"
#include "ornavo/components/atoms/shows/TextShowCmp.hpp"
#include "ornavo/components/atoms/shows/RichTextShowCmp.hpp"
#include "ornavo/components/atoms/cells/TextCellCmp.hpp"
#include "ornavo/components/atoms/cells/PillCellCmp.hpp"
#include "ornavo/components/atoms/cells/IntegerCellCmp.hpp"
#include "ornavo/components/atoms/cells/DecimalCellCmp.hpp"
#include "ornavo/components/atoms/cells/BooleanCellCmp.hpp"
#include "ornavo/components/atoms/cells/TimeCellCmp.hpp"
#include "ornavo/components/atoms/cells/JsonCellCmp.hpp"
#include "ornavo/components/atoms/cells/LongTextCellCmp.hpp"
#include "ornavo/components/atoms/cells/RichTextCellCmp.hpp"
#include "ornavo/components/atoms/cells/RelationCellCmp.hpp"
#include "ornavo/components/atoms/placeholders/PlaceholderCmp.hpp"
#include "ornavo/components/atoms/icons/IconCmp.hpp"
#include "ornavo/components/atoms/links/LinkCmp.hpp"
#include "ornavo/components/atoms/resources/ResourceCmp.hpp"
#include "ornavo/components/atoms/card_header/CardHeaderCmp.hpp"
#include "ornavo/components/atoms/card_bodies/DuoCardBodyCmp.hpp"
#include "ornavo/components/atoms/card_wrapper/CardWrapperCmp.hpp"
#include "ornavo/components/atoms/tabs/TabCmp.hpp"
#include "ornavo/components/atoms/paginations/PaginationCmp.hpp"
#include "ornavo/components/molecules/alerts/AlertCmp.hpp"
#include "ornavo/components/molecules/messages/MessageCmp.hpp"
#include "ornavo/components/molecules/trees/TreeCmp.hpp"
#include "ornavo/components/molecules/popovers/PopoverCmp.hpp"
#include "ornavo/components/molecules/stepper/StepperCmp.hpp"
#include "ornavo/components/molecules/navbars/NavbarCmp.hpp"
#include "ornavo/components/organisms/tables/TableCmp.hpp"
#include "ornavo/components/organisms/tables/KeyValueTableCmp.hpp"
#include "ornavo/components/organisms/cards/CardCmp.hpp"
#include "ornavo/components/organisms/modals/ModalCmp.hpp"
#include "ornavo/components/organisms/forms/FormCmp.hpp"
#include "ornavo/components/organisms/forms/DeleteFormCmp.hpp"
#include "ornavo/components/organisms/sidebars/SidebarCmp.hpp"
#include "ornavo/components/organisms/navbars/NavbarCmp.hpp"
#include "ornavo/components/organisms/navbars/DualNavbarCmp.hpp"
#include "ornavo/components/organisms/grids/IconCardGridCmp.hpp"
#include "ornavo/components/organisms/grids/KeyValueGridCmp.hpp"
#include "ornavo/components/organisms/duo_card/PeekDuoCardCmp.hpp"
#include "ornavo/components/organisms/menus/MenuCmp.hpp"
#include "ornavo/components/organisms/navmenus/NavmenuCmp.hpp"
#include "ornavo/components/organisms/key_point/KeyPointCmp.hpp"
#include "ornavo/components/organisms/logs/LogsCmp.hpp"

namespace ornavo {

// ButtonAlp builds its CSS by calling into a ButtonCmp it holds itself. A change to the kind, size
// or state styling of ButtonCmp therefore shows up in both kinds of button.
struct AtomsButtonsSlots {
  // Draws a POST form, a submit button or a link. It throws KitPanic on a kind or size outside its
  // tables.
  std::shared_ptr<components::atoms::buttons::ButtonCmp> Button;
  // Ignores HtmlKind and Post and always draws an a element carrying an @click attribute. It needs
  // its own Icon, Button and Component pointers set before it can draw.
  std::shared_ptr<components::atoms::buttons::ButtonAlpCmp> ButtonAlp;
};

// Only the client-side variant of a buttons group has a slot here.
struct AtomsButtonsGroupsSlots {
  std::shared_ptr<components::atoms::buttons_groups::ButtonsGroupAlpCmp> ButtonsGroupAlp;
};

struct AtomsHeadersSlots {
  std::shared_ptr<components::atoms::headers::HeaderCmp> Header;
};

struct AtomsFieldsSlots {
  std::shared_ptr<components::atoms::fields::FieldCmp> Field;
};

struct AtomsDropdownsSlots {
  std::shared_ptr<components::atoms::dropdowns::DropdownCmp> Dropdown;
};

// One slot per value type of input. Six of the value types come in both a plain and an Alp
// variant: text, text area, integer, boolean, switch and select. The radio input exists only as an
// Alp variant. Each variant is a separate object with a slot of its own.
struct AtomsInputsSlots {
  std::shared_ptr<components::atoms::inputs::TextInputCmp> TextInput;
  std::shared_ptr<components::atoms::inputs::TextInputAlpCmp> TextInputAlp;
  std::shared_ptr<components::atoms::inputs::RichTextInputCmp> RichTextInput;
  std::shared_ptr<components::atoms::inputs::TextAreaInputCmp> TextAreaInput;
  std::shared_ptr<components::atoms::inputs::TextAreaInputAlpCmp> TextAreaInputAlp;
  std::shared_ptr<components::atoms::inputs::IntegerInputCmp> IntegerInput;
  std::shared_ptr<components::atoms::inputs::IntegerInputAlpCmp> IntegerInputAlp;
  std::shared_ptr<components::atoms::inputs::RadioInputAlpCmp> RadioInputAlp;
  std::shared_ptr<components::atoms::inputs::DecimalInputCmp> DecimalInput;
  std::shared_ptr<components::atoms::inputs::FileInputCmp> FileInput;
  std::shared_ptr<components::atoms::inputs::BooleanInputCmp> BooleanInput;
  std::shared_ptr<components::atoms::inputs::BooleanInputAlpCmp> BooleanInputAlp;
  std::shared_ptr<components::atoms::inputs::SwitchInputCmp> SwitchInput;
  std::shared_ptr<components::atoms::inputs::SwitchInputAlpCmp> SwitchInputAlp;
  std::shared_ptr<components::atoms::inputs::SelectInputCmp> SelectInput;
  std::shared_ptr<components::atoms::inputs::SelectInputAlpCmp> SelectInputAlp;
  std::shared_ptr<components::atoms::inputs::JsonInputCmp> JsonInput;
  std::shared_ptr<components::atoms::inputs::HiddenInputCmp> HiddenInput;
  std::shared_ptr<components::atoms::inputs::DatetimeInputCmp> DatetimeInput;
  std::shared_ptr<components::atoms::inputs::AdvancedSelectInputCmp> AdvancedSelectInput;
  std::shared_ptr<components::atoms::inputs::GridIdInputCmp> GridIdInput;
};

// Read-only displays, as against the editable inputs above: plain text and rich text.
struct AtomsShowsSlots {
  std::shared_ptr<components::atoms::shows::TextShowCmp> TextShow;
  std::shared_ptr<components::atoms::shows::RichTextShowCmp> RichTextShow;
};

// Table cell renderers, ten in all, one per kind of value shown in a row.
struct AtomsCellsSlots {
  std::shared_ptr<components::atoms::cells::TextCellCmp> TextCell;
  std::shared_ptr<components::atoms::cells::PillCellCmp> PillCell;
  std::shared_ptr<components::atoms::cells::IntegerCellCmp> IntegerCell;
  std::shared_ptr<components::atoms::cells::DecimalCellCmp> DecimalCell;
  std::shared_ptr<components::atoms::cells::BooleanCellCmp> BooleanCell;
  std::shared_ptr<components::atoms::cells::TimeCellCmp> TimeCell;
  std::shared_ptr<components::atoms::cells::JsonCellCmp> JsonCell;
  std::shared_ptr<components::atoms::cells::LongTextCellCmp> LongTextCell;
  std::shared_ptr<components::atoms::cells::RichTextCellCmp> RichTextCell;
  std::shared_ptr<components::atoms::cells::RelationCellCmp> RelationCell;
};

// The remaining atom slots each hold a single object, one per folder.
struct AtomsPlaceholdersSlots {
  std::shared_ptr<components::atoms::placeholders::PlaceholderCmp> Placeholder;
};

struct AtomsIconsSlots {
  std::shared_ptr<components::atoms::icons::IconCmp> Icon;
};

struct AtomsLinksSlots {
  std::shared_ptr<components::atoms::links::LinkCmp> Link;
};

struct AtomsResourcesSlots {
  std::shared_ptr<components::atoms::resources::ResourceCmp> Resource;
};

struct AtomsCardHeaderSlots {
  std::shared_ptr<components::atoms::card_header::CardHeaderCmp> CardHeader;
};

struct AtomsCardBodiesSlots {
  std::shared_ptr<components::atoms::card_bodies::DuoCardBodyCmp> DuoCardBody;
};

struct AtomsCardWrapperSlots {
  std::shared_ptr<components::atoms::card_wrapper::CardWrapperCmp> CardWrapper;
};

struct AtomsTabsSlots {
  std::shared_ptr<components::atoms::tabs::TabCmp> Tab;
};

struct AtomsPaginationsSlots {
  std::shared_ptr<components::atoms::paginations::PaginationCmp> Pagination;
};

// Field names follow the folder names, so a slot struct may be singular where its folder is. For
// example, Atoms.CardHeader.CardHeader and Atoms.CardWrapper.CardWrapper each reach the one object
// of that type.
struct AtomsGroup {
  AtomsButtonsSlots Buttons;
  AtomsButtonsGroupsSlots ButtonsGroups;
  AtomsHeadersSlots Headers;
  AtomsFieldsSlots Fields;
  AtomsDropdownsSlots Dropdowns;
  // The largest slot struct; most form-building code reaches its fields through here.
  AtomsInputsSlots Inputs;
  AtomsShowsSlots Shows;
  // Cells hold the per-value renderers used inside tables, which live under Organisms.Tables.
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

struct MoleculesAlertsSlots {
  std::shared_ptr<components::molecules::alerts::AlertCmp> Alert;
};

struct MoleculesMessagesSlots {
  std::shared_ptr<components::molecules::messages::MessageCmp> Message;
};

struct MoleculesTreesSlots {
  std::shared_ptr<components::molecules::trees::TreeCmp> Tree;
};

struct MoleculesPopoversSlots {
  std::shared_ptr<components::molecules::popovers::PopoverCmp> Popover;
};

struct MoleculesStepperSlots {
  std::shared_ptr<components::molecules::stepper::StepperCmp> Stepper;
};

struct MoleculesNavbarsSlots {
  std::shared_ptr<components::molecules::navbars::NavbarCmp> Navbar;
};

// Every molecule slot holds a single object.
struct MoleculesGroup {
  MoleculesAlertsSlots Alerts;
  MoleculesMessagesSlots Messages;
  MoleculesTreesSlots Trees;
  MoleculesPopoversSlots Popovers;
  MoleculesStepperSlots Stepper;
  // Molecules.Navbars.Navbar is a different type from Organisms.Navbars.Navbar, since the two live
  // in different namespaces, so the slot path decides which one is drawn.
  MoleculesNavbarsSlots Navbars;
};

// Table draws rows and KeyValueTable draws key/value pairs. Both are organisms, while their cells
// sit with the atoms.
struct OrganismsTablesSlots {
  std::shared_ptr<components::organisms::tables::TableCmp> Table;
  std::shared_ptr<components::organisms::tables::KeyValueTableCmp> KeyValueTable;
};

struct OrganismsCardsSlots {
  std::shared_ptr<components::organisms::cards::CardCmp> Card;
};

struct OrganismsModalsSlots {
  std::shared_ptr<components::organisms::modals::ModalCmp> Modal;
};

// Form and DeleteForm are separate objects; a delete form does not go through Form's slot.
struct OrganismsFormsSlots {
  std::shared_ptr<components::organisms::forms::FormCmp> Form;
  std::shared_ptr<components::organisms::forms::DeleteFormCmp> DeleteForm;
};

struct OrganismsSidebarsSlots {
  std::shared_ptr<components::organisms::sidebars::SidebarCmp> Sidebar;
};

// The organism navbar comes in two types, plain and dual. The molecule navbar is a distinct type
// again.
struct OrganismsNavbarsSlots {
  std::shared_ptr<components::organisms::navbars::NavbarCmp> Navbar;
  std::shared_ptr<components::organisms::navbars::DualNavbarCmp> DualNavbar;
};

// Two grid layouts, each with its own object.
struct OrganismsGridsSlots {
  std::shared_ptr<components::organisms::grids::IconCardGridCmp> IconCardGrid;
  std::shared_ptr<components::organisms::grids::KeyValueGridCmp> KeyValueGrid;
};

struct OrganismsDuoCardSlots {
  std::shared_ptr<components::organisms::duo_card::PeekDuoCardCmp> PeekDuoCard;
};

struct OrganismsMenusSlots {
  std::shared_ptr<components::organisms::menus::MenuCmp> Menu;
};

struct OrganismsNavmenusSlots {
  std::shared_ptr<components::organisms::navmenus::NavmenuCmp> Navmenu;
};

struct OrganismsKeyPointSlots {
  std::shared_ptr<components::organisms::key_point::KeyPointCmp> KeyPoint;
};

struct OrganismsLogsSlots {
  std::shared_ptr<components::organisms::logs::LogsCmp> Logs;
};

// Twelve slot structs, one per organism folder.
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
  // The base object through which elements are emitted with H. The button components call H
  // through their own pointers of this type.
  std::shared_ptr<components::Component> Component;
  // The three groups are held by value, so a Kit owns its slot structs outright and shares only
  // the objects they point at.
  AtomsGroup Atoms;
  MoleculesGroup Molecules;
  OrganismsGroup Organisms;
};

// Makes one shared Component (debug off) and one object of every component type, wired to
// each other by slot. Two calls share nothing.
Kit New();

}  // namespace ornavo
