#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fault/error_value.hpp"
#include "src/dat/forms/perform_renew_orders_form.hpp"
#include "src/lib/binder/binder.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/engine/context.hpp"
#include "src/lib/in_context/in_context.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/binders/form_readers.hpp"

namespace binders {

// Where the wizard's fields come from: the posted body (the wizard submitted) or the page's URL
// (the wizard prefilled by a link).
enum class WizardSource { Posted, Queried };

// The binder of the renew-orders wizard. The repeated crops and e-mails are found by the indexes
// their field names carry, taken in text order ("0", "1", "10", "2"); each becomes one item.
template <class In, WizardSource Source>
struct RenewOrdersBinder {
  std::shared_ptr<binder::Binder> Binder;

  // Never fails. The three step records are always made, so readers of the form find them.
  fault::ErrorPtr Bind(const ctx::Context& c, In& in, const engine::Context& r) const {
    (void)c;
    in.Request.Form.Step1 = std::make_shared<forms::Step1PerformRenewOrdersForm>();
    in.Request.Form.Step2 = std::make_shared<forms::Step2PerformRenewOrdersForm>();
    in.Request.Form.Step3 = std::make_shared<forms::Step3PerformRenewOrdersForm>();
    bindRequestForm(in, r);
    bindRequestFormStep1(in, r);
    bindRequestFormStep1Crops(in, r);
    bindRequestFormStep2(in, r);
    bindRequestFormStep3Emails(in, r);
    return nullptr;
  }

  TAVORO_FIELDS(Binder)

 private:
  static constexpr std::string_view kCrops = "form[step1][crops][%s]";
  static constexpr std::string_view kEmails = "form[step3][emails][%s]";

  template <class V>
  V read(std::string_view key, const engine::Context& r, in_context::InContext& ic) const {
    if constexpr (Source == WizardSource::Posted) {
      return ReadPosted<V>(*Binder, std::string(key), r, ic);
    } else {
      return ReadQueried<V>(*Binder, std::string(key), r, ic);
    }
  }

  // One new item per index of the group (pattern), in index order; fill reads the item's members,
  // each member's pattern ("form[step1][crops][%s][plant_id]") taking the item's index.
  template <class Item, class Fill>
  void bindItems(std::vector<std::shared_ptr<Item>>& items, const engine::Context& r,
                 std::string_view pattern, Fill fill) const {
    std::vector<std::string> indexes;
    if constexpr (Source == WizardSource::Posted) {
      indexes = Binder->PostFormNestedField(r, pattern);
    } else {
      indexes = Binder->QueryNestedField(r, pattern);
    }
    for (const std::string& index : indexes) {
      auto item = std::make_shared<Item>();
      fill(*item,
           [&](std::string_view member) { return binder::Binder::DynamicKey(member, index); });
      items.push_back(std::move(item));
    }
  }

  void bindRequestForm(In& in, const engine::Context& r) const {
    in.Request.Form.Confirm = read<bool>("form[confirm]", r, in.Context);
    in.Request.Form.Step = read<std::string>("form[step]", r, in.Context);
  }

  void bindRequestFormStep1(In& in, const engine::Context& r) const {
    auto step = std::make_shared<forms::Step1PerformRenewOrdersForm>();
    step->Grouped = read<bool>("form[step1][grouped]", r, in.Context);
    in.Request.Form.Step1 = std::move(step);
  }

  void bindRequestFormStep1Crops(In& in, const engine::Context& r) const {
    bindItems(in.Request.Form.Step1->Crops, r, kCrops, [&](auto& crop, auto key) {
      crop.PlantId = read<std::string>(key("form[step1][crops][%s][plant_id]"), r, in.Context);
      crop.Quantity = read<std::int64_t>(key("form[step1][crops][%s][quantity]"), r, in.Context);
    });
  }

  void bindRequestFormStep2(In& in, const engine::Context& r) const {
    auto step = std::make_shared<forms::Step2PerformRenewOrdersForm>();
    step->Address = read<std::string>("form[step2][address]", r, in.Context);
    step->Country = read<std::string>("form[step2][country]", r, in.Context);
    in.Request.Form.Step2 = std::move(step);
  }

  void bindRequestFormStep3Emails(In& in, const engine::Context& r) const {
    bindItems(in.Request.Form.Step3->Emails, r, kEmails, [&](auto& email, auto key) {
      email.Email = read<std::string>(key("form[step3][emails][%s][email]"), r, in.Context);
    });
  }
};

}  // namespace binders
