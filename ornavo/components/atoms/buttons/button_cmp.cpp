/*
 * Builds the server-rendered button in three shapes, chosen by H: a POST form wrapping hidden
 * inputs and a submit button, a bare submit button, or an a link. All three share one CSS string
 * built from the kind, then the size, then the disabled state. An unknown kind or size throws
 * KitPanic. Most presets write their style into the record returned by modDefaulting, then draw
 * it.
 */
#include "ornavo/components/atoms/buttons/button_cmp.hpp"

#include <string_view>
#include <utility>
#include <vector>

#include "ornavo/components/atoms/buttons/button_content.hpp"
#include "ornavo/goc/kit_panic.hpp"
#include "ornavo/goc/script_string.hpp"

namespace components::atoms::buttons {

using goc::Attr;
using goc::HTML;

namespace {

// What a preset writes into the record it draws, besides its label or icon and link.
void setStyle(ButtonMod& mod, std::string kind, std::string size, std::string htmlKind) {
  mod.Kind = std::move(kind);
  mod.Size = std::move(size);
  mod.HtmlKind = std::move(htmlKind);
}

std::string_view textColorCss(const ButtonMod& mod) {
  // The blue default applies only when TextColor is empty. A set TextColor replaces it whole, so
  // it must bring its own hover class.
  return mod.TextColor.empty() ? std::string_view(" text-blue-600 hover:text-blue-800")
                               : std::string_view(mod.TextColor);
}

void appendKindCss(std::string& css, const ButtonMod& mod) {
  css += "inline-flex items-center font-medium ";
  // Only a disabled link gets the not-allowed cursor here. A disabled submit button gets it from
  // stateCss's disabled: variant instead.
  css += mod.Disabled && mod.HtmlKind == "a" ? "cursor-not-allowed" : "cursor-pointer";
  css += ' ';
  if (mod.Kind == "primary") {
    css += "border rounded-lg border-transparent bg-blue-600 text-white hover:bg-blue-700";
  } else if (mod.Kind == "secondary") {
    css += mod.Icon.empty() ? "text-gray-800 " : "text-gray-700 ";
    css += "rounded-lg border border-gray-200 bg-white shadow-sm hover:bg-gray-50";
  } else if (mod.Kind == "tertiary") {
    css += "rounded-lg border border-transparent hover:bg-blue-100 ";
    css += textColorCss(mod);
  } else if (mod.Kind == "quaternary") {
    css += "rounded-lg border border-transparent bg-blue-100 text-blue-800 hover:bg-blue-200";
  } else {
    // Any other kind, including an empty one, throws, so every record drawn must name one of the
    // four kinds.
    throw goc::KitPanic("Unknown kind");
  }
}

std::string_view sizeCss(const ButtonMod& mod) {
  // Sizes must match exactly: "36" is accepted, while "36px" or an empty size throws.
  if (mod.Size == "24") return "text-xs h-6 px-2 py-1";
  if (mod.Size == "28") return "text-sm h-7 px-2 py-1";
  if (mod.Size == "32") return "px-2.5 py-1.5 text-sm h-8";
  if (mod.Size == "36") return "px-3 py-2 text-base h-9";
  if (mod.Size == "40") return "px-4 py-2.5 text-base h-10";
  throw goc::KitPanic("Unknown size");
}

std::string_view stateCss(const ButtonMod& mod) {
  // An enabled button adds nothing, which leaves baseCss's class list ending in a space.
  if (!mod.Disabled) return "";
  if (mod.HtmlKind == "submit") return "disabled:opacity-50 disabled:cursor-not-allowed";
  // A link cannot be disabled natively, so it is only dimmed; linkButton also swaps its href for
  // "#".
  if (mod.HtmlKind == "a") return "opacity-50";
  return "";
}

}  // namespace

HTML ButtonCmp::H(const ButtonMod& mod) const {
  // Post is checked before HtmlKind, so a Post record always becomes a form whose inner button is
  // a submit button, even when HtmlKind is "a".
  if (mod.Post) return postButton(mod);
  if (mod.HtmlKind == "submit") return submitButton(mod);
  // Any HtmlKind other than "submit", including an empty one, is drawn as a link.
  return linkButton(mod);
}

HTML ButtonCmp::SecondaryLink(std::string label, std::string link, ButtonMod* options) const {
  ButtonMod fresh;
  ButtonMod& mod = modDefaulting(options, fresh);
  setStyle(mod, "secondary", "36", "a");
  mod.Label = std::move(label);
  mod.Link = std::move(link);
  return H(mod);
}

HTML ButtonCmp::SecondaryIconLink(std::string icon, std::string link, ButtonMod* options) const {
  ButtonMod fresh;
  ButtonMod& mod = modDefaulting(options, fresh);
  setStyle(mod, "secondary", "36", "a");
  mod.Icon = std::move(icon);
  mod.Link = std::move(link);
  return H(mod);
}

HTML ButtonCmp::TableIconLink(std::string icon, std::string link, const ButtonMod*) const {
  // Every row of a table draws a few of these, all in one style: the style is worked out once,
  // and the link is drawn without a record of all a button may hold.
  static const std::string css =
      baseCss(ButtonMod{.Kind = "secondary", .HtmlKind = "a", .Icon = "any", .Size = "32"});
  const std::string_view style = css;
  // An empty link gives an a with no href at all. No title, aria-label or disabled state is ever
  // added here.
  Attr attributes =
      link.empty() ? Attr{{"class", style}, {"role", "button"}}
                   : Attr{{"class", style}, {"href", std::string_view(link)}, {"role", "button"}};
  return Component->H("a", std::move(attributes), buttonContent(*Icon, icon, std::string()));
}

HTML ButtonCmp::TertiaryIconLink(std::string icon, std::string link, const ButtonMod*) const {
  // Builds a fresh record, so the caller's options are not read. TextColor stays empty, so the
  // blue text default applies.
  return H(ButtonMod{.Kind = "tertiary",
                     .Link = std::move(link),
                     .HtmlKind = "a",
                     .Icon = std::move(icon),
                     .Size = "36"});
}

HTML ButtonCmp::FormSubmit(std::string label, ButtonMod* options) const {
  ButtonMod fresh;
  ButtonMod& mod = modDefaulting(options, fresh);
  setStyle(mod, "primary", "40", "submit");
  mod.Label = std::move(label);
  return H(mod);
}

std::string ButtonCmp::baseCss(const ButtonMod& mod) const {
  // Every button of a page comes through here: one text, sized once.
  std::string css;
  css.reserve(192);
  appendKindCss(css, mod);  // first, so a bad kind wins over a bad size
  css += ' ';
  css += sizeCss(mod);
  css += ' ';
  // For an enabled button this appends nothing, after the space above.
  css += stateCss(mod);
  return css;
}

// Returns the kind part alone, starting with the shared layout and cursor classes.
std::string ButtonCmp::cssFromKind(const ButtonMod& mod) {
  std::string css;
  appendKindCss(css, mod);
  return css;
}

std::string ButtonCmp::textColor(const ButtonMod& mod) { return std::string(textColorCss(mod)); }

std::string ButtonCmp::cssFromSize(const ButtonMod& mod) { return std::string(sizeCss(mod)); }

std::string ButtonCmp::cssFromState(const ButtonMod& mod) { return std::string(stateCss(mod)); }

void ButtonCmp::addCommonAttributes(Attr& attributes, const ButtonMod& mod) {
  // A title is set on any button. aria-label copies it only for an icon-only button, one with an
  // icon and no label.
  if (!mod.Title.empty()) attributes["title"] = mod.Title;
  // The URL goes through ScriptString before being placed inside the single-quoted call.
  if (!mod.RemoteFormUrl.empty())
    attributes["onclick"] = "G_getRemoteForm('" + goc::ScriptString(mod.RemoteFormUrl) + "')";
  if (!mod.Icon.empty() && mod.Label.empty() && !mod.Title.empty())
    attributes["aria-label"] = mod.Title;
}

HTML ButtonCmp::submitButton(const ButtonMod& mod) const {
  // Title, onclick and aria-label are added after the disabled pair, through addCommonAttributes.
  Attr attributes{{"type", "submit"}, {"role", "button"}, {"class", baseCss(mod)}};
  if (mod.Disabled) {
    attributes.Set("disabled", "");
    attributes.Set("aria-disabled", "true");
  }
  addCommonAttributes(attributes, mod);
  return Component->H("button", std::move(attributes), buttonContent(*Icon, mod.Icon, mod.Label));
}

HTML ButtonCmp::linkButton(const ButtonMod& mod) const {
  Attr attributes{{"role", "button"}, {"class", baseCss(mod)}};
  // Disabled replaces the link with "#", so a disabled link always has an href, while an enabled
  // one with an empty Link has none.
  std::string href = mod.Disabled ? "#" : mod.Link;
  if (!href.empty()) attributes.Set("href", std::move(href));
  if (mod.Disabled) attributes.Set("aria-disabled", "true");
  addCommonAttributes(attributes, mod);
  return Component->H("a", std::move(attributes), buttonContent(*Icon, mod.Icon, mod.Label));
}

HTML ButtonCmp::postButton(const ButtonMod& mod) const {
  // The form posts to Link. The hidden inputs come before the button, so they are part of what it
  // submits.
  return Component->H("form", Attr{{"method", "POST"}, {"role", "form"}, {"action", mod.Link}},
                      goc::Nodes{postValues(mod), submitButton(mod)});
}

HTML ButtonCmp::postValues(const ButtonMod& mod) const {
  // A node without a name renders as nothing, so the form then holds the button alone.
  if (mod.PostedValues.empty()) return HTML{};
  std::vector<HTML> inputs;
  inputs.reserve(mod.PostedValues.size());
  for (const auto& posted : mod.PostedValues)
    inputs.push_back(Component->H(
        "input", Attr{{"type", "hidden"}, {"name", posted.Name}, {"value", posted.Value}},
        std::vector<HTML>{}));
  // All hidden inputs are wrapped in one span inside the form.
  return Component->H("span", std::move(inputs));
}

}  // namespace components::atoms::buttons
