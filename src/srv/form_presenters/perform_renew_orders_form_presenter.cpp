/*
 * Builds and draws the renew-orders wizard form. GetFields turns the kWizardKeys table into a flat
 * list with dotted keys, in which the members of the crops and e-mails groups are templates. Setup
 * appends one indexed copy of those templates per item of the form record, passes the list through
 * TrimTemplates and lets the shared presenter turn the dotted keys into a tree. FieldByKey finds a
 * field's row in the same table and calls its drawer, and a group's drawer recurses through
 * FieldByKey into its children. The table is the one place where keys, labels, template flags and
 * drawers must agree.
 */
#include "src/srv/form_presenters/perform_renew_orders_form_presenter.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "src/lib/error/error.hpp"
#include "src/srv/form_presenters/entity_form_inputs.hpp"

namespace form_presenters {
namespace {

using forms::PerformRenewOrdersForm;
using presenter::FormField;
using Self = PerformRenewOrdersFormPresenter;

// The item of a repeated group that a member field stands for; an empty one when the field
// carries no index or one beyond the list.
template <typename Item>
const Item& itemAt(const std::vector<std::shared_ptr<Item>>& items, const FormField& field) {
  // Shared across calls for each Item type and returned by reference, so a missing item is drawn
  // with default-constructed values.
  static const Item none;
  if (field.Indexes.empty()) return none;
  // Only the first index counts, since each copy made by addCopies carries a single position.
  const std::int64_t i = field.Indexes.front();
  // Negative, out-of-range and null entries all fall back to none. For example, index 2 with two
  // crops gives the empty item.
  if (i < 0 || static_cast<std::size_t>(i) >= items.size() || !items[i]) return none;
  return *items[i];
}

goc::HTML labelled(const Self& self, std::string_view label, goc::HTML input) {
  return self.Kit->Atoms.Fields.Field->Field(std::string(label), std::move(input));
}

goc::HTML text(const Self& self, std::string_view label, std::string name, std::string value) {
  return labelled(self, label,
                  self.Kit->Atoms.Inputs.TextInput->TextInput(std::move(name), std::move(value)));
}

// The label is ignored, so a group shows no heading, only a column of its children. Null children
// are skipped, and the rest are drawn through FieldByKey in the order the tree holds them.
goc::HTML groupField(const Self& self, const PerformRenewOrdersForm& form, const FormField& field,
                     std::string_view) {
  goc::Nodes children;
  children.reserve(field.Children.size());
  for (const auto& child : field.Children) {
    if (child) children.push_back(self.FieldByKey(form, *child));
  }
  return self.Kit->Component->Dcs("flex flex-col space-y-2", std::move(children));
}

goc::HTML confirmField(const Self& self, const PerformRenewOrdersForm& form, const FormField&,
                       std::string_view label) {
  return labelled(self, label,
                  self.Kit->Atoms.Inputs.BooleanInput->BooleanInput("form[confirm]", form.Confirm));
}

goc::HTML stepField(const Self& self, const PerformRenewOrdersForm& form, const FormField&,
                    std::string_view label) {
  return text(self, label, "form[step]", form.Step);
}

goc::HTML groupedField(const Self& self, const PerformRenewOrdersForm& form, const FormField&,
                       std::string_view label) {
  return labelled(self, label,
                  self.Kit->Atoms.Inputs.BooleanInput->BooleanInput(
                      "form[step1][grouped]", forms::StepOrEmpty(form.Step1).Grouped));
}

goc::HTML plantIdField(const Self& self, const PerformRenewOrdersForm& form, const FormField& field,
                       std::string_view label) {
  // NameViaIndexes fills the %d from the field's indexes, so each crop copy posts under its own
  // position and shows that crop's PlantId.
  return text(self, label,
              self.Presenter->NameViaIndexes("form[step1][crops][%d][plant_id]", field),
              itemAt(forms::StepOrEmpty(form.Step1).Crops, field).PlantId);
}

goc::HTML quantityField(const Self& self, const PerformRenewOrdersForm& form,
                        const FormField& field, std::string_view label) {
  return labelled(self, label,
                  self.Kit->Atoms.Inputs.IntegerInput->IntegerInput(
                      self.Presenter->NameViaIndexes("form[step1][crops][%d][quantity]", field),
                      itemAt(forms::StepOrEmpty(form.Step1).Crops, field).Quantity));
}

goc::HTML addressField(const Self& self, const PerformRenewOrdersForm& form, const FormField&,
                       std::string_view label) {
  return text(self, label, "form[step2][address]", forms::StepOrEmpty(form.Step2).Address);
}

goc::HTML countryField(const Self& self, const PerformRenewOrdersForm& form, const FormField&,
                       std::string_view label) {
  return text(self, label, "form[step2][country]", forms::StepOrEmpty(form.Step2).Country);
}

goc::HTML emailField(const Self& self, const PerformRenewOrdersForm& form, const FormField& field,
                     std::string_view label) {
  return text(self, label, self.Presenter->NameViaIndexes("form[step3][emails][%d][email]", field),
              itemAt(forms::StepOrEmpty(form.Step3).Emails, field).Email);
}

// One row of the wizard: dotted key, label, whether it is a template member of a repeated group,
// and its drawer. All drawers share one signature so the table can hold them as plain function
// pointers.
struct WizardKey {
  std::string_view Key;
  std::string_view Label;
  bool Template;
  goc::HTML (*Draw)(const Self&, const PerformRenewOrdersForm&, const FormField&,
                    std::string_view label);
};

// The wizard's fields in form order: a key's part before its last dot is its parent's key.
constexpr std::array<WizardKey, 13> kWizardKeys = {{
    {"confirm", "Confirm", false, confirmField},
    {"step", "Step", false, stepField},
    {"step1", "Step1", false, groupField},
    {"step2", "Step2", false, groupField},
    {"step3", "Step3", false, groupField},
    {"step1.grouped", "Grouped", false, groupedField},
    {"step1.crops", "Crops", false, groupField},
    {"step1.crops.plant_id", "Plant", true, plantIdField},
    {"step1.crops.quantity", "Quantity", true, quantityField},
    {"step2.address", "Address", false, addressField},
    {"step2.country", "Country", false, countryField},
    {"step3.emails", "Emails", false, groupField},
    {"step3.emails.email", "Email", true, emailField},
}};

// Appends after the given fields, for each of items positions, a copy of every template under
// group, indexed by that position. For example, two crops and the two crop templates add four
// fields: plant 0, quantity 0, plant 1, quantity 1. Zero items adds nothing.
presenter::FormFields addCopies(const presenter::Presenter& p, std::string_view group,
                                std::size_t items, presenter::FormFields fields) {
  const presenter::FormFields templates = p.FindTemplatesByKeyPrefix(group, fields);
  fields.reserve(fields.size() + items * templates.size());
  for (std::size_t i = 0; i < items; ++i) {
    for (const auto& t : templates) {
      fields.push_back(p.FormFieldFromTemplate(*t, {static_cast<std::int64_t>(i)}));
    }
  }
  return fields;
}

}  // namespace

// Fresh shared entries on each call, so Setup's copying and tree-building never touch the fields
// of another call.
presenter::FormFields PerformRenewOrdersFormPresenter::GetFields() const {
  presenter::FormFields fields;
  fields.reserve(kWizardKeys.size());
  for (const WizardKey& k : kWizardKeys) {
    fields.push_back(std::make_shared<FormField>(FormField{
        .Key = std::string(k.Key), .Label = std::string(k.Label), .Template = k.Template}));
  }
  return fields;
}

presenter::FormFields PerformRenewOrdersFormPresenter::AddCropsFields(
    const PerformRenewOrdersForm& form, presenter::FormFields fields) const {
  return addCopies(*Presenter, "step1.crops", forms::StepOrEmpty(form.Step1).Crops.size(),
                   std::move(fields));
}

presenter::FormFields PerformRenewOrdersFormPresenter::AddEmailsFields(
    const PerformRenewOrdersForm& form, presenter::FormFields fields) const {
  return addCopies(*Presenter, "step3.emails", forms::StepOrEmpty(form.Step3).Emails.size(),
                   std::move(fields));
}

presenter::FormFields PerformRenewOrdersFormPresenter::Setup(
    const PerformRenewOrdersForm& form) const {
  // Crop copies come before e-mail copies. All copies must be in the list before TrimTemplates and
  // TransformIntoTree run, or the tree would hold no per-item fields.
  auto fields = AddEmailsFields(form, AddCropsFields(form, GetFields()));
  return Presenter->TransformIntoTree(Presenter->TrimTemplates(fields));
}

goc::HTML PerformRenewOrdersFormPresenter::FieldByKey(const PerformRenewOrdersForm& form,
                                                      const FormField& field) const {
  // Exact match on the dotted key. The table's label, not field.Label, is passed to the drawer.
  for (const WizardKey& k : kWizardKeys) {
    if (k.Key == field.Key) return k.Draw(*this, form, field, k.Label);
  }
  // Reached only for a key that no row of the table has.
  erro::P(erro::N("Invalid form field")->KV("key", field.Key));
}

}  // namespace form_presenters
