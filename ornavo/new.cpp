#include "ornavo/kit.hpp"

#include <utility>

namespace ornavo {

namespace {

// The slots hand out objects that stay unchanged once the kit is made; only this function,
// which made them (not const), wires them together first.
template <class T>
T& edit(const std::shared_ptr<const T>& slot) {
  return const_cast<T&>(*slot);
}

}  // namespace

Kit New(components::ComponentData data) {
  Kit k;
  k.Component = std::make_shared<components::Component>(components::Component{std::move(data)});
  const auto& c = k.Component;
  k.Atoms.Icons.Icon = std::make_shared<components::atoms::icons::IconCmp>();
  edit(k.Atoms.Icons.Icon).Component = c;
  k.Atoms.Buttons.Button = std::make_shared<components::atoms::buttons::ButtonCmp>();
  edit(k.Atoms.Buttons.Button).Icon = k.Atoms.Icons.Icon;
  edit(k.Atoms.Buttons.Button).Component = c;
  k.Atoms.Buttons.ButtonAlp = std::make_shared<components::atoms::buttons::ButtonAlpCmp>();
  edit(k.Atoms.Buttons.ButtonAlp).Icon = k.Atoms.Icons.Icon;
  edit(k.Atoms.Buttons.ButtonAlp).Button = k.Atoms.Buttons.Button;
  edit(k.Atoms.Buttons.ButtonAlp).Component = c;
  k.Atoms.ButtonsGroups.ButtonsGroupAlp = std::make_shared<components::atoms::buttons_groups::ButtonsGroupAlpCmp>();
  edit(k.Atoms.ButtonsGroups.ButtonsGroupAlp).Component = c;
  k.Atoms.Headers.Header = std::make_shared<components::atoms::headers::HeaderCmp>();
  edit(k.Atoms.Headers.Header).Component = c;
  k.Atoms.Fields.Field = std::make_shared<components::atoms::fields::FieldCmp>();
  edit(k.Atoms.Fields.Field).Component = c;
  k.Atoms.Dropdowns.Dropdown = std::make_shared<components::atoms::dropdowns::DropdownCmp>();
  edit(k.Atoms.Dropdowns.Dropdown).Icon = k.Atoms.Icons.Icon;
  edit(k.Atoms.Dropdowns.Dropdown).Component = c;
  k.Atoms.Inputs.TextInput = std::make_shared<components::atoms::inputs::TextInputCmp>();
  edit(k.Atoms.Inputs.TextInput).Component = c;
  k.Atoms.Inputs.TextInputAlp = std::make_shared<components::atoms::inputs::TextInputAlpCmp>();
  edit(k.Atoms.Inputs.TextInputAlp).Component = c;
  k.Atoms.Resources.Resource = std::make_shared<components::atoms::resources::ResourceCmp>();
  edit(k.Atoms.Resources.Resource).Component = c;
  k.Atoms.Inputs.RichTextInput = std::make_shared<components::atoms::inputs::RichTextInputCmp>();
  edit(k.Atoms.Inputs.RichTextInput).Resource = k.Atoms.Resources.Resource;
  edit(k.Atoms.Inputs.RichTextInput).Component = c;
  k.Atoms.Inputs.TextAreaInput = std::make_shared<components::atoms::inputs::TextAreaInputCmp>();
  edit(k.Atoms.Inputs.TextAreaInput).Component = c;
  k.Atoms.Inputs.TextAreaInputAlp = std::make_shared<components::atoms::inputs::TextAreaInputAlpCmp>();
  edit(k.Atoms.Inputs.TextAreaInputAlp).Component = c;
  k.Atoms.Inputs.IntegerInput = std::make_shared<components::atoms::inputs::IntegerInputCmp>();
  edit(k.Atoms.Inputs.IntegerInput).Component = c;
  k.Atoms.Inputs.IntegerInputAlp = std::make_shared<components::atoms::inputs::IntegerInputAlpCmp>();
  edit(k.Atoms.Inputs.IntegerInputAlp).Icon = k.Atoms.Icons.Icon;
  edit(k.Atoms.Inputs.IntegerInputAlp).Component = c;
  k.Atoms.Inputs.RadioInputAlp = std::make_shared<components::atoms::inputs::RadioInputAlpCmp>();
  edit(k.Atoms.Inputs.RadioInputAlp).Component = c;
  k.Atoms.Inputs.DecimalInput = std::make_shared<components::atoms::inputs::DecimalInputCmp>();
  edit(k.Atoms.Inputs.DecimalInput).Component = c;
  k.Atoms.Inputs.FileInput = std::make_shared<components::atoms::inputs::FileInputCmp>();
  edit(k.Atoms.Inputs.FileInput).Component = c;
  k.Atoms.Inputs.BooleanInput = std::make_shared<components::atoms::inputs::BooleanInputCmp>();
  edit(k.Atoms.Inputs.BooleanInput).Component = c;
  k.Atoms.Inputs.BooleanInputAlp = std::make_shared<components::atoms::inputs::BooleanInputAlpCmp>();
  edit(k.Atoms.Inputs.BooleanInputAlp).Component = c;
  k.Atoms.Inputs.SwitchInput = std::make_shared<components::atoms::inputs::SwitchInputCmp>();
  edit(k.Atoms.Inputs.SwitchInput).Component = c;
  k.Atoms.Inputs.SwitchInputAlp = std::make_shared<components::atoms::inputs::SwitchInputAlpCmp>();
  edit(k.Atoms.Inputs.SwitchInputAlp).Component = c;
  k.Atoms.Inputs.SelectInput = std::make_shared<components::atoms::inputs::SelectInputCmp>();
  edit(k.Atoms.Inputs.SelectInput).Component = c;
  k.Atoms.Inputs.SelectInputAlp = std::make_shared<components::atoms::inputs::SelectInputAlpCmp>();
  edit(k.Atoms.Inputs.SelectInputAlp).Component = c;
  k.Atoms.Inputs.JsonInput = std::make_shared<components::atoms::inputs::JsonInputCmp>();
  edit(k.Atoms.Inputs.JsonInput).Component = c;
  k.Atoms.Inputs.HiddenInput = std::make_shared<components::atoms::inputs::HiddenInputCmp>();
  edit(k.Atoms.Inputs.HiddenInput).Component = c;
  k.Atoms.Inputs.DatetimeInput = std::make_shared<components::atoms::inputs::DatetimeInputCmp>();
  edit(k.Atoms.Inputs.DatetimeInput).Component = c;
  k.Atoms.Inputs.AdvancedSelectInput = std::make_shared<components::atoms::inputs::AdvancedSelectInputCmp>();
  edit(k.Atoms.Inputs.AdvancedSelectInput).Component = c;
  k.Atoms.Inputs.GridIdInput = std::make_shared<components::atoms::inputs::GridIdInputCmp>();
  edit(k.Atoms.Inputs.GridIdInput).Component = c;
  k.Atoms.Shows.TextShow = std::make_shared<components::atoms::shows::TextShowCmp>();
  edit(k.Atoms.Shows.TextShow).Component = c;
  k.Atoms.Shows.RichTextShow = std::make_shared<components::atoms::shows::RichTextShowCmp>();
  edit(k.Atoms.Shows.RichTextShow).Component = c;
  k.Atoms.Cells.TextCell = std::make_shared<components::atoms::cells::TextCellCmp>();
  edit(k.Atoms.Cells.TextCell).Component = c;
  k.Atoms.Cells.PillCell = std::make_shared<components::atoms::cells::PillCellCmp>();
  edit(k.Atoms.Cells.PillCell).Component = c;
  k.Atoms.Cells.IntegerCell = std::make_shared<components::atoms::cells::IntegerCellCmp>();
  edit(k.Atoms.Cells.IntegerCell).Component = c;
  k.Atoms.Cells.DecimalCell = std::make_shared<components::atoms::cells::DecimalCellCmp>();
  edit(k.Atoms.Cells.DecimalCell).Component = c;
  k.Atoms.Cells.BooleanCell = std::make_shared<components::atoms::cells::BooleanCellCmp>();
  edit(k.Atoms.Cells.BooleanCell).Component = c;
  edit(k.Atoms.Cells.BooleanCell).Icon = k.Atoms.Icons.Icon;
  k.Atoms.Cells.TimeCell = std::make_shared<components::atoms::cells::TimeCellCmp>();
  edit(k.Atoms.Cells.TimeCell).Component = c;
  k.Atoms.Cells.JsonCell = std::make_shared<components::atoms::cells::JsonCellCmp>();
  edit(k.Atoms.Cells.JsonCell).Component = c;
  k.Atoms.Cells.LongTextCell = std::make_shared<components::atoms::cells::LongTextCellCmp>();
  edit(k.Atoms.Cells.LongTextCell).Component = c;
  k.Atoms.Cells.RichTextCell = std::make_shared<components::atoms::cells::RichTextCellCmp>();
  edit(k.Atoms.Cells.RichTextCell).Component = c;
  k.Atoms.Cells.RelationCell = std::make_shared<components::atoms::cells::RelationCellCmp>();
  edit(k.Atoms.Cells.RelationCell).Component = c;
  k.Atoms.Placeholders.Placeholder = std::make_shared<components::atoms::placeholders::PlaceholderCmp>();
  edit(k.Atoms.Placeholders.Placeholder).Component = c;
  k.Atoms.Links.Link = std::make_shared<components::atoms::links::LinkCmp>();
  edit(k.Atoms.Links.Link).Icon = k.Atoms.Icons.Icon;
  edit(k.Atoms.Links.Link).Component = c;
  k.Atoms.CardHeader.CardHeader = std::make_shared<components::atoms::card_header::CardHeaderCmp>();
  edit(k.Atoms.CardHeader.CardHeader).Component = c;
  k.Atoms.CardBodies.DuoCardBody = std::make_shared<components::atoms::card_bodies::DuoCardBodyCmp>();
  edit(k.Atoms.CardBodies.DuoCardBody).Component = c;
  k.Atoms.CardWrapper.CardWrapper = std::make_shared<components::atoms::card_wrapper::CardWrapperCmp>();
  edit(k.Atoms.CardWrapper.CardWrapper).Component = c;
  k.Atoms.Tabs.Tab = std::make_shared<components::atoms::tabs::TabCmp>();
  edit(k.Atoms.Tabs.Tab).Component = c;
  k.Atoms.Paginations.Pagination = std::make_shared<components::atoms::paginations::PaginationCmp>();
  edit(k.Atoms.Paginations.Pagination).Component = c;
  k.Molecules.Alerts.Alert = std::make_shared<components::molecules::alerts::AlertCmp>();
  edit(k.Molecules.Alerts.Alert).Icon = k.Atoms.Icons.Icon;
  edit(k.Molecules.Alerts.Alert).Component = c;
  k.Molecules.Messages.Message = std::make_shared<components::molecules::messages::MessageCmp>();
  edit(k.Molecules.Messages.Message).Component = c;
  k.Molecules.Trees.Tree = std::make_shared<components::molecules::trees::TreeCmp>();
  edit(k.Molecules.Trees.Tree).Component = c;
  k.Molecules.Popovers.Popover = std::make_shared<components::molecules::popovers::PopoverCmp>();
  edit(k.Molecules.Popovers.Popover).ButtonAlp = k.Atoms.Buttons.ButtonAlp;
  edit(k.Molecules.Popovers.Popover).Component = c;
  k.Molecules.Stepper.Stepper = std::make_shared<components::molecules::stepper::StepperCmp>();
  edit(k.Molecules.Stepper.Stepper).Component = c;
  k.Molecules.Navbars.Navbar = std::make_shared<components::molecules::navbars::NavbarCmp>();
  edit(k.Molecules.Navbars.Navbar).Component = c;
  k.Organisms.Tables.Table = std::make_shared<components::organisms::tables::TableCmp>();
  edit(k.Organisms.Tables.Table).Button = k.Atoms.Buttons.Button;
  edit(k.Organisms.Tables.Table).TextInput = k.Atoms.Inputs.TextInput;
  edit(k.Organisms.Tables.Table).BooleanInput = k.Atoms.Inputs.BooleanInput;
  edit(k.Organisms.Tables.Table).SelectInput = k.Atoms.Inputs.SelectInput;
  edit(k.Organisms.Tables.Table).SelectInputAlp = k.Atoms.Inputs.SelectInputAlp;
  edit(k.Organisms.Tables.Table).IntegerInput = k.Atoms.Inputs.IntegerInput;
  edit(k.Organisms.Tables.Table).Dropdown = k.Atoms.Dropdowns.Dropdown;
  edit(k.Organisms.Tables.Table).Header = k.Atoms.Headers.Header;
  edit(k.Organisms.Tables.Table).Component = c;
  edit(k.Organisms.Tables.Table).Pagination = k.Atoms.Paginations.Pagination;
  k.Organisms.Tables.KeyValueTable = std::make_shared<components::organisms::tables::KeyValueTableCmp>();
  edit(k.Organisms.Tables.KeyValueTable).Component = c;
  k.Organisms.Cards.Card = std::make_shared<components::organisms::cards::CardCmp>();
  edit(k.Organisms.Cards.Card).Component = c;
  k.Organisms.Modals.Modal = std::make_shared<components::organisms::modals::ModalCmp>();
  edit(k.Organisms.Modals.Modal).Button = k.Atoms.Buttons.Button;
  edit(k.Organisms.Modals.Modal).Component = c;
  k.Organisms.Forms.Form = std::make_shared<components::organisms::forms::FormCmp>();
  edit(k.Organisms.Forms.Form).Button = k.Atoms.Buttons.Button;
  edit(k.Organisms.Forms.Form).SelectInputAlp = k.Atoms.Inputs.SelectInputAlp;
  edit(k.Organisms.Forms.Form).Component = c;
  k.Organisms.Forms.DeleteForm = std::make_shared<components::organisms::forms::DeleteFormCmp>();
  edit(k.Organisms.Forms.DeleteForm).Button = k.Atoms.Buttons.Button;
  edit(k.Organisms.Forms.DeleteForm).Link = k.Atoms.Links.Link;
  edit(k.Organisms.Forms.DeleteForm).Component = c;
  k.Organisms.Sidebars.Sidebar = std::make_shared<components::organisms::sidebars::SidebarCmp>();
  edit(k.Organisms.Sidebars.Sidebar).Component = c;
  k.Organisms.Navbars.Navbar = std::make_shared<components::organisms::navbars::NavbarCmp>();
  edit(k.Organisms.Navbars.Navbar).Icon = k.Atoms.Icons.Icon;
  edit(k.Organisms.Navbars.Navbar).Link = k.Atoms.Links.Link;
  edit(k.Organisms.Navbars.Navbar).Component = c;
  k.Organisms.Navbars.DualNavbar = std::make_shared<components::organisms::navbars::DualNavbarCmp>();
  edit(k.Organisms.Navbars.DualNavbar).Component = c;
  edit(k.Organisms.Navbars.DualNavbar).Icon = k.Atoms.Icons.Icon;
  k.Organisms.Grids.IconCardGrid = std::make_shared<components::organisms::grids::IconCardGridCmp>();
  edit(k.Organisms.Grids.IconCardGrid).Icon = k.Atoms.Icons.Icon;
  edit(k.Organisms.Grids.IconCardGrid).Link = k.Atoms.Links.Link;
  edit(k.Organisms.Grids.IconCardGrid).Component = c;
  k.Organisms.Grids.KeyValueGrid = std::make_shared<components::organisms::grids::KeyValueGridCmp>();
  edit(k.Organisms.Grids.KeyValueGrid).Component = c;
  k.Organisms.DuoCard.PeekDuoCard = std::make_shared<components::organisms::duo_card::PeekDuoCardCmp>();
  edit(k.Organisms.DuoCard.PeekDuoCard).DuoCardBody = k.Atoms.CardBodies.DuoCardBody;
  edit(k.Organisms.DuoCard.PeekDuoCard).Table = k.Organisms.Tables.Table;
  edit(k.Organisms.DuoCard.PeekDuoCard).Component = c;
  k.Organisms.Menus.Menu = std::make_shared<components::organisms::menus::MenuCmp>();
  edit(k.Organisms.Menus.Menu).Navbar = k.Molecules.Navbars.Navbar;
  edit(k.Organisms.Menus.Menu).Component = c;
  k.Organisms.Navmenus.Navmenu = std::make_shared<components::organisms::navmenus::NavmenuCmp>();
  edit(k.Organisms.Navmenus.Navmenu).Component = c;
  edit(k.Organisms.Navmenus.Navmenu).Icon = k.Atoms.Icons.Icon;
  k.Organisms.KeyPoint.KeyPoint = std::make_shared<components::organisms::key_point::KeyPointCmp>();
  edit(k.Organisms.KeyPoint.KeyPoint).Icon = k.Atoms.Icons.Icon;
  edit(k.Organisms.KeyPoint.KeyPoint).Component = c;
  k.Organisms.Logs.Logs = std::make_shared<components::organisms::logs::LogsCmp>();
  return k;
}

}  // namespace ornavo
