/*
 * Tests the page layout part by part: the head, whose stylesheets and scripts depend on the
 * environment; the body of top bar, main and search palette; the top bar's messages; the
 * breadcrumb; the development widget; and the palette's scope data. Each test builds a LayoutBench
 * for one environment, renders a part with goc::Render, and compares whole strings or the
 * positions of fragments. The head constants are shared fragments, joined per environment in the
 * order the head must emit them.
 */
#include "src/srv/layouts/layout.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/fault/raised.hpp"
#include "ornavo/goc/render.hpp"
#include "src/lib/error/error.hpp"
#include "tests/src/srv/layouts/layout_fixture.hpp"

namespace layouts {
namespace {

using testing::LayoutBench;
using testing::RequestUid;
using Crumb = components::organisms::navbars::BreadcrumbItem;

// The body is set so that any part rendering message bodies would show up; none of the expected
// markup contains it.
std::shared_ptr<message::Message> layoutMessage(std::string kind, std::string title) {
  return std::make_shared<message::Message>(
      message::Message{.Title = std::move(title), .Body = "never shown", .Kind = std::move(kind)});
}

// --- head ----------------------------------------------------------------------------------

const std::string kMetaItems =
    "<meta charset='UTF-8' /><meta content='ie-edge' http-equiv='X-UA-Compatible' />"
    "<title>Tavoro</title><link href='data:image/svg+xml,%3Csvg%20xmlns=&#39;http://www.w3.org/"
    "2000/svg&#39;%20viewBox=&#39;0%200%2016%2016&#39;%3E%3Ctext%20x=&#39;0&#39;%20y=&#39;14&#39;"
    "%3E\xF0\x9F\x8E\x87%3C/text%3E%3C/svg%3E' rel='icon' type='image/svg+xml' />";
// Only production and staging load this prebuilt stylesheet; test and development load the
// compiler scripts below in its place.
const std::string kCompiledStyles = "<link href='/assets-kit/css/output.css' rel='stylesheet' />";
const std::string kCompilerScripts =
    "<script src='/assets-kit/libs/tailwind_play_3_4_4.js?disableWarnings=true'></script>"
    "<script src='/assets-kit/js/tailwind_config.js'></script>";
const std::string kSheets =
    "<link href='/assets-kit/css/ds.css' rel='stylesheet' />"
    "<link href='/assets-kit/css/fonts.css' rel='stylesheet' />";
// Only the development head holds the interceptor, placed between the sheets and the libraries.
const std::string kInterceptor = "<script src='/assets-kit/devt-interceptor.js'></script>";
// The libraries come in this order in every environment, and only the first is deferred.
const std::string kLibraries =
    "<script defer='' src='/assets-kit/libs/alpine.3.8.1.min.js'></script>"
    "<script src='/assets-kit/components/organisms/tables/table.js'></script>"
    "<script src='/assets-kit/components/organisms/search/search.js'></script>"
    "<script src='/assets-kit/components/organisms/forms/form.js'></script>"
    "<script src='/assets-kit/common.js'></script>";
// The fonts follow the libraries in every head, and come before any import map or extra script.
const std::string kFonts =
    "<link href='/assets-kit/fonts/inter/' rel='preconnect' />"
    "<link crossorigin='' href='/assets-kit/fonts/inter/files/' rel='preconnect' />"
    "<link href='/assets-kit/fonts/inter/wght.css' rel='stylesheet' />";
// The debug script closes the head in test and development only.
const std::string kDebugScript = "<script src='/assets-kit/debug.js'></script>";

TEST(LayoutTest, HeadDiffersByEnvironment) {
  // The parent-uid meta carries the request's uid and appears only in development with a request,
  // right after the meta items. Staging's head matches production's.
  const std::string devMeta = "<meta content='u1' name='devt-parent-uid' />";
  struct Case {
    std::string env;
    bool withRequest;
    std::string head;
  };
  const std::vector<Case> cases = {
      {"prod", true, kMetaItems + kCompiledStyles + kSheets + kLibraries + kFonts},
      {"staging", true, kMetaItems + kCompiledStyles + kSheets + kLibraries + kFonts},
      {"test", true, kMetaItems + kCompilerScripts + kSheets + kLibraries + kFonts + kDebugScript},
      {"dev", true,
       kMetaItems + devMeta + kCompilerScripts + kSheets + kInterceptor + kLibraries + kFonts +
           kDebugScript},
      // The bare frame's zero input has no request, so no request uid either.
      {"dev", false,
       kMetaItems + kCompilerScripts + kSheets + kInterceptor + kLibraries + kFonts + kDebugScript},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh bench because the environment is fixed when the bench is
    // constructed.
    LayoutBench bench(c.env);
    const RequestUid request("u1");
    LayoutMod mod;
    // Without a request, mod.Ctx stays as in a zero LayoutMod.
    if (c.withRequest) mod.Ctx = &request;
    EXPECT_EQ(goc::Render(bench.Layout->head(mod)), "<head>" + c.head + "</head>")
        << c.env << " " << c.withRequest;
  }
}

// A context that answers "uid" with an empty string counts as having no uid, so the development
// meta is left out entirely.
TEST(LayoutTest, DevelopmentHeadNamesNoParentForARequestWithoutUid) {
  LayoutBench bench("dev");
  const RequestUid noUid("");
  LayoutMod mod;
  mod.Ctx = &noUid;
  EXPECT_EQ(goc::Render(bench.Layout->head(mod)).find("devt-parent-uid"), std::string::npos);
}

// The import map entries are joined by commas and newlines inside an "imports" object. The extra
// scripts follow in the order given: module ones are typed module, the others text/javascript.
// Only the tail is compared, so the environment's fixed items do not matter here.
TEST(LayoutTest, HeadEndsWithImportMapAndExtraScripts) {
  LayoutBench bench("prod");
  LayoutMod mod;
  mod.ImportMap = {R"("app": "/assets/app.js")", R"("lib": "/assets/lib.js")"};
  mod.JsScripts = {{.Source = "/a.js", .Module = true}, {.Source = "/b.js", .Module = false}};
  const std::string head = goc::Render(bench.Layout->head(mod));
  const std::string tail =
      kFonts +
      "<script type='importmap'>{\n      \"imports\": {\n\"app\": \"/assets/app.js\",\n"
      "\"lib\": \"/assets/lib.js\"\n}\n}\n</script>"
      "<script src='/a.js' type='module'></script>"
      "<script src='/b.js' type='text/javascript'></script></head>";
  // Keeps substr from being called with a start beyond the string's size, which would throw
  // std::out_of_range instead of failing the check.
  ASSERT_GE(head.size(), tail.size());
  EXPECT_EQ(head.substr(head.size() - tail.size()), tail);
}

// --- frame ---------------------------------------------------------------------------------

TEST(LayoutTest, DocumentHoldsHeadThenTopBarMainAndPalette) {
  // Checks that the document is the head followed by a body of exactly top bar, main and palette,
  // and that the body equals those three parts rendered on their own.
  LayoutBench bench("prod");
  LayoutMod mod;
  mod.Content = goc::H("p", "content");
  const goc::HTML doc = bench.Layout->H(mod);
  const std::string page = goc::Render(doc);
  // rfind starting at position 0 can only match at the very start, so this checks that the page
  // opens with html and head.
  EXPECT_EQ(page.rfind("<html lang='en'><head>", 0), 0u);
  // The main element is followed directly by the palette's root.
  EXPECT_NE(page.find("<main class='mx-auto container mb-8 mt-6'><p>content</p></main>"
                      "<div aria-modal='true' class='relative z-10 hidden' id='_search-search'"),
            std::string::npos);
  const goc::HTML body = bench.Layout->body(mod);
  // ChildElements counts children given one by one and in lists, so three means nothing else sits
  // in the body.
  EXPECT_EQ(testing::ChildElements(body), 3u);
  EXPECT_EQ(goc::Render(body), "<body class='theme-light bg-gray-50'>" +
                                   goc::Render(bench.Layout->topBar(mod)) +
                                   goc::Render(bench.Layout->main(mod)) +
                                   goc::Render(bench.Layout->search(mod)) + "</body>");
  // An empty content leaves the main element empty.
  EXPECT_EQ(goc::Render(bench.Layout->main(LayoutMod{})),
            "<main class='mx-auto container mb-8 mt-6'></main>");
}

// --- top bar -------------------------------------------------------------------------------

TEST(LayoutTest, CentreShowsTheTopMessageAndCountsTheOthers) {
  // The centre shows a single message box. When a failure is present, it is shown in place of an
  // earlier success. Otherwise the first message is shown. A pill counts the rest as " + N" with N
  // = messages − 1; for example, three messages give " + 2".
  LayoutBench bench("prod");
  const std::string check = bench.Icon("circle-check");
  const std::string xmark = bench.Icon("circle-xmark");
  // Rebuilds the expected box: border and icon colour by kind (teal check for success, red xmark
  // for failure), the escaped title, and the pill only when pill is non-empty. The box hides
  // itself after 5000 ms, and its arrow is escaped in the attribute.
  auto box = [](const std::string& border, const std::string& color, const std::string& icon,
                const std::string& title, const std::string& pill) {
    return "<div class='flex flex-row items-center border border border-gray-200 rounded-lg "
           "px-3 py-2 " +
           border +
           "' x-data='{ show: true }' x-init='setTimeout(() =&gt; show = false, 5000)' "
           "x-show='show' x-transition.duration.500ms=''><div class='shrink-0 " +
           color + "'>" + icon + "</div><div class='ms-3 text-sm text-gray-700'>" + title +
           "</div>" +
           (pill.empty() ? ""
                         : "<div class='inline-flex items-center rounded-full text-bold "
                           "bg-gray-200 px-3 py-0.5 text-sm text-gray-700 ms-3'>" +
                               pill + "</div>") +
           "</div>";
  };
  struct Case {
    std::string name;
    std::vector<std::shared_ptr<message::Message>> messages;
    std::string centre;
  };
  // With no messages, the centre renders nothing at all.
  const std::vector<Case> cases = {
      {"none", {}, ""},
      {"one success",
       {layoutMessage("success", "Saved")},
       box("border-teal-500", "text-teal-500", check, "Saved", "")},
      {"failure wins",
       {layoutMessage("success", "Saved"), layoutMessage("failure", "Broken")},
       box("border-red-500", "text-red-500", xmark, "Broken", " + 1")},
      {"three",
       {layoutMessage("success", "A"), layoutMessage("success", "B"),
        layoutMessage("success", "C")},
       box("border-teal-500", "text-teal-500", check, "A", " + 2")},
      {"escaped title",
       {layoutMessage("success", "<b>\"Tom's\" & co</b>")},
       box("border-teal-500", "text-teal-500", check,
           "&lt;b&gt;&#34;Tom&#39;s&#34; &amp; co&lt;/b&gt;", "")},
  };
  for (const Case& c : cases) {
    LayoutMod mod;
    mod.Messages = c.messages;
    EXPECT_EQ(goc::Render(bench.Layout->topBarCenterContent(mod)), c.centre) << c.name;
  }
}

TEST(LayoutTest, MessagePopoverListsEveryMessageInOrder) {
  // With no messages, the popover shows only "No message". Otherwise it lists every message in the
  // order given, each with its kind's icon and an escaped title.
  LayoutBench bench("prod");
  LayoutMod mod;
  EXPECT_EQ(goc::Render(bench.Layout->messageButtonBody(mod)),
            "<div class='w-72'>No message</div>");
  mod.Messages = {layoutMessage("success", "Saved"), layoutMessage("failure", "<Broken>")};
  EXPECT_EQ(goc::Render(bench.Layout->messageButtonBody(mod)),
            "<div class='flex flex-col space-y-2 w-72'>"
            "<div class='flex max-w-xs px-3 py-2'><div class='shrink-0 text-teal-500'>" +
                bench.Icon("circle-check") +
                "</div><div class='ms-3 text-sm text-gray-700'>Saved</div></div>"
                "<div class='flex max-w-xs px-3 py-2'><div class='shrink-0 text-red-500'>" +
                bench.Icon("circle-xmark") +
                "</div><div class='ms-3 text-sm text-gray-700'>&lt;Broken&gt;</div></div></div>");
}

// A kind other than success or failure raises fault::Raised carrying "Cannot render message icon"
// and one key-value pair naming the kind. ADD_FAILURE catches a call that returns instead.
TEST(LayoutTest, UnknownMessageKindStopsThePage) {
  LayoutBench bench("prod");
  LayoutMod mod;
  mod.Messages = {layoutMessage("notice", "Hm")};
  try {
    bench.Layout->topBarCenterContent(mod);
    ADD_FAILURE() << "no failure";
  } catch (const fault::Raised& raised) {
    const auto err = erro::As(raised.Err());
    ASSERT_TRUE(err);
    EXPECT_EQ(err->Text, "Cannot render message icon");
    ASSERT_EQ(err->Kvts.size(), 1u);
    EXPECT_EQ(err->Kvts[0].Key, "kind");
    EXPECT_EQ(err->Kvts[0].Value, "notice");
  }
  // Behind a failure it only reaches the popover list, whose icon the kit refuses.
  mod.Messages.insert(mod.Messages.begin(), layoutMessage("failure", "Broken"));
  EXPECT_NO_THROW(bench.Layout->topBarCenterContent(mod));
  // The popover renders every message, so the notice's icon is asked for and the call throws.
  EXPECT_ANY_THROW(bench.Layout->messageButtonBody(mod));
}

// With no crumbs, Home is the last link in the navbar; the menu's links all come before it.
TEST(LayoutTest, BreadcrumbStartsAtHomeAndEscapesLabels) {
  LayoutBench bench("prod");
  LayoutMod mod;
  const std::string bare = goc::Render(bench.Layout->navbar(mod));
  const auto onlyHome = bare.find("href='/'>Home</a>");
  ASSERT_NE(onlyHome, std::string::npos);
  // The first "</a>" after Home is also the last one in the markup, so no crumb follows Home.
  EXPECT_EQ(bare.find("</a>", onlyHome + 1), bare.rfind("</a>"));
  // The menu column comes first: gardens, plant tasks, and settings on the plant-task list.
  const auto menuGardens = bare.find("href='/app/list-gardens'>Gardens</a>");
  const auto menuTasks = bare.find("href='/app/list-plant-tasks'>Plant Tasks</a>");
  const auto menuSettings = bare.find("href='/app/list-plant-tasks'>Settings</a>");
  EXPECT_LT(menuGardens, menuTasks);
  EXPECT_LT(menuTasks, menuSettings);
  EXPECT_LT(menuSettings, onlyHome);

  // Crumbs follow Home in the order given, and their labels are HTML-escaped.
  mod.BreadcrumbItems = {std::make_shared<Crumb>(Crumb{"Gardens", "/app/list-gardens"}),
                         std::make_shared<Crumb>(Crumb{"<Rose & 'Co'>", "/app/show-garden?id=7"})};
  const std::string trail = goc::Render(bench.Layout->navbar(mod));
  const auto home = trail.find("href='/'>Home</a>");
  // The search starts at Home because the menu holds a Gardens link with the same href and label
  // earlier in the markup.
  const auto gardens = trail.find("href='/app/list-gardens'>Gardens</a>", home);
  const auto rose = trail.find("href='/app/show-garden?id=7'>&lt;Rose &amp; &#39;Co&#39;&gt;</a>");
  ASSERT_NE(home, std::string::npos);
  ASSERT_NE(gardens, std::string::npos);
  ASSERT_NE(rose, std::string::npos);
  EXPECT_LT(gardens, rose);
  // No unescaped label text reaches the markup.
  EXPECT_EQ(trail.find("<Rose"), std::string::npos);
}

// In production the right part has two children. In test and development a third child, the
// development widget with its Quick Debug entry, is added. The logout link is present in every
// environment.
TEST(LayoutTest, RightPartHoldsTheDevelopmentWidgetInDevelopmentAndTest) {
  for (const std::string env : {"prod", "test", "dev"}) {
    LayoutBench bench(env);
    const RequestUid request("u1");
    LayoutMod mod;
    mod.Ctx = &request;
    const goc::HTML right = bench.Layout->topBarRightContent(mod);
    EXPECT_EQ(testing::ChildElements(right), env == "prod" ? 2u : 3u) << env;
    const std::string page = goc::Render(right);
    EXPECT_EQ(page.find("Quick Debug") != std::string::npos, env != "prod") << env;
    EXPECT_NE(page.find("<a href='/auth/logout'>Logout</a>"), std::string::npos) << env;
  }
}

TEST(LayoutTest, DevelopmentWidgetLinksToTheToolAndItsDebugServer) {
  LayoutBench bench("test");
  // DEVT_URL on the stack's OS is the base of every widget link, and the report link carries the
  // request's uid as form[uid].
  bench.Stack.Os->Env["DEVT_URL"] = "http://tool:1";
  const RequestUid request("u1");
  const std::string report = "http://tool:1/app/display-log-report?form[uid]=u1";
  // Each menu item opens in a new tab and shows its icon before the label.
  auto item = [&](const std::string& label, const std::string& link, const std::string& icon) {
    return "<a class='flex items-center space-x-2 px-3 py-2 text-sm text-gray-700 "
           "hover:bg-gray-100 rounded-md cursor-pointer' href='" +
           link + "' target='_blank'>" + bench.Icon(icon) + "<span>" + label + "</span></a>";
  };
  const std::string widget = goc::Render(bench.Layout->debugComponent(request));
  // The connection block starts the debug script with an empty string argument, links its code
  // icon to the report, and shows a ping indicator while showIndicator holds.
  const std::string connection =
      "<div class='flex flex-row space-x-1 items-center testy' x-cloak='' "
      "x-data='debug(&#39;&#39;)' "
      "x-init='connect'>" +
      goc::Render(bench.Kit->Atoms.Buttons.Button->TertiaryIconLink("code", report)) +
      "<template x-if='showIndicator'><div class='relative flex h-3 w-3'><div class='animate-ping "
      "absolute inline-flex h-full w-full rounded-full bg-gray-400 opacity-75'></div><div "
      "class='relative inline-flex rounded-full h-3 w-3 bg-gray-500'></div></div></template></div>";
  // The IDE and Dremlo entries add a flag to the report link, with the ampersand escaped in the
  // attribute. The task entry goes to new-task with a sync id and the uid.
  const std::string menu =
      "<div class='flex flex-col p-2'>" + item("Quick Debug", report, "code") +
      item("Open in IDE", report + "&amp;open_ide=true", "book-open") +
      item("Open in Dremlo", report + "&amp;open_dremlo=true", "book-atlas") +
      item("Task from Here", "http://tool:1/app/new-task?form[sync_id]=p7&amp;form[uid]=u1",
           "circle") +
      "</div>";
  EXPECT_EQ(
      widget,
      "<div @mouseenter='showMenu = true' @mouseleave='showMenu = false' class='relative' "
      "x-data='{ showMenu: false }'>" +
          connection +
          "<div class='absolute top-0 right-0 mt-8 bg-white border border-gray-200 rounded-lg "
          "shadow-lg z-50 min-w-48' x-show='showMenu' "
          "x-transition:enter='transition ease-out duration-200' "
          "x-transition:enter-end='opacity-100 transform scale-100' "
          "x-transition:enter-start='opacity-0 transform scale-95' "
          "x-transition:leave='transition ease-in duration-150' "
          "x-transition:leave-end='opacity-0 transform scale-95' "
          "x-transition:leave-start='opacity-100 transform scale-100'>" +
          menu + "</div></div>");
}

// With the stack's files cleared, production still renders because it has no widget, while test
// throws once the widget is built.
TEST(LayoutTest, DevelopmentWidgetNeedsTheProjectFile) {
  for (const std::string env : {"prod", "test"}) {
    LayoutBench bench(env);
    bench.Stack.Os->Files.clear();
    const RequestUid request("u1");
    LayoutMod mod;
    mod.Ctx = &request;
    if (env == "prod") {
      EXPECT_NO_THROW(bench.Layout->H(mod));
    } else {
      EXPECT_ANY_THROW(bench.Layout->H(mod));
    }
  }
}

// --- search palette ------------------------------------------------------------------------

TEST(LayoutTest, ScopeIsAJsonArrayOfNamesAndValues) {
  // dataScope writes the scope as a JSON array of name and value objects, leaving Text out. It
  // puts ", " inside each object and "," between objects, escapes quotes, backslashes and
  // newlines, and gives "[]" for no items.
  LayoutBench bench("prod");
  auto scope = [](std::string name, std::string value) {
    return std::make_shared<searcher::ScopeItem>(
        searcher::ScopeItem{.Name = std::move(name), .Value = std::move(value), .Text = "unused"});
  };
  struct Case {
    std::vector<std::shared_ptr<searcher::ScopeItem>> items;
    std::string json;
  };
  const std::vector<Case> cases = {
      {{}, "[]"},
      {{scope("garden_id", "7")}, R"([{"name": "garden_id", "value": "7"}])"},
      {{scope("garden_id", "7"), scope("plant_id", "9")},
       R"([{"name": "garden_id", "value": "7"},{"name": "plant_id", "value": "9"}])"},
      {{scope("a\"b", "c\\d\n")}, R"([{"name": "a\"b", "value": "c\\d\n"}])"},
  };
  for (const Case& c : cases) {
    LayoutMod mod;
    mod.Scope = c.items;
    EXPECT_EQ(bench.Layout->dataScope(mod), c.json);
  }
}

// Checks the palette's full markup. The scope JSON sits in the data-scope attribute with its
// quotes escaped as &#34;, and the component has a fixed 600px height.
TEST(LayoutTest, PaletteMarkup) {
  LayoutBench bench("prod");
  LayoutMod mod;
  mod.Scope = {std::make_shared<searcher::ScopeItem>(
      searcher::ScopeItem{.Name = "garden_id", .Value = "7", .Text = ""})};
  EXPECT_EQ(
      goc::Render(bench.Layout->search(mod)),
      "<div aria-modal='true' class='relative z-10 hidden' id='_search-search' role='dialog'>"
      "<div class='fixed inset-0 bg-gray-500 bg-opacity-75 transition-opacity'></div>"
      "<div class='fixed inset-0 z-10 w-screen overflow-y-auto'>"
      "<div class='flex min-h-full items-end justify-center p-4 text-center sm:items-center "
      "sm:p-0'>"
      "<div class='relative transform overflow-hidden mx-auto container mb-8 rounded-lg bg-white "
      "text-left shadow-xl transition-all sm:my-8 sm:w-full sm:max-w-lg'>"
      "<div data-scope='[{&#34;name&#34;: &#34;garden_id&#34;, &#34;value&#34;: &#34;7&#34;}]' "
      "id='_search-search-component' style='height: 600px;' x-data='search()'>"
      "<input @keydown.down.prevent='cursorDown' @keydown.enter.prevent='chooseCurrent' "
      "@keydown.escape.prevent='close' @keydown.tab.prevent='nextSearchKind' "
      "@keydown.up.prevent='cursorUp' @keyup='doSearch' class='w-full focus:outline-none p-4 "
      "border-b' id='_search-search-input' placeholder='Search or type a command' type='text' "
      "x-model='search' />"
      "<div class='flex flex-row border-b space-x-1 p-2'><template x-for='searchKind in "
      "searchKinds'><div :class='searchKind.key === currentKind().key ? &#39;bg-gray-100&#39; : "
      "&#39;&#39;' class='flex flex-row space-x-1 rounded-full border px-2'><div "
      "x-text='searchKind.text'></div></div></template></div>"
      "<template x-for='result in results'><div class='flex flex-col space-y-4'><a "
      ":class='result.Selected ? &#39;bg-gray-100&#39; : &#39;&#39;' @click='chooseCurrent()' "
      "class='hover:bg-gray-100 m-1 px-3 py-1 flex flex-row space-x-1 rounded cursor-pointer'>"
      "<div x-html='result.Html'></div></a></div></template>"
      "</div></div></div></div></div>");
}

}  // namespace
}  // namespace layouts
