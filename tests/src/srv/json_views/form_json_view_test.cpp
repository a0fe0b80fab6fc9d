/*
 * Checks how the create-form JSON views serialise an action's output. On success they write the
 * form bag, the form fields and the item. Otherwise they write the form bag and the messages. When
 * the serializer refuses the entity, the view returns empty bytes and an error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "src/srv/json_views/create_plant_json_view.hpp"
#include "src/srv/json_views/create_user_json_view.hpp"
#include "src/srv/json_views/form_json_view.hpp"

namespace json_views {
namespace {

// Each view gets a new serializer of the type its Serializer pointer holds, found through
// element_type.
template <class View>
View formJsonView() {
  View view;
  view.Serializer = std::make_shared<typename decltype(view.Serializer)::element_type>();
  return view;
}

TEST(FormJsonViewTest, ASuccessWritesBagFieldsAndItemCompactedInKeyOrder) {
  maes::CreateUserMaeOut out;
  out.Success = true;
  out.Response.User = std::make_shared<mdl::User>();
  out.Response.User->Id = "4";
  out.Response.User->Name = "<b>";
  out.Response.FormBag = std::make_shared<form::FormBag>();
  auto field = std::make_shared<presenter::FormField>();
  field->Key = "name";
  field->Label = "Name";
  out.Response.FormFields = {field};
  const auto [bytes, err] = formJsonView<CreateUserJsonView>().Json(out);
  ASSERT_EQ(err, nullptr);
  EXPECT_EQ(bytes,
            R"({"form_bag":{"Invalidations":null},"form_fields":[{"Key":"name","Label":"Name",)"
            R"("Hidden":false,"Value":null,"Data":null,"Indexes":null,"Children":null,)"
            R"("Template":false}],"item":{"id":"4","created_at":"0001-01-01T00:00:00Z",)"
            R"("updated_at":"0001-01-01T00:00:00Z","name":"\u003cb\u003e"}})");
}

TEST(FormJsonViewTest, AFailureWritesTheBagAndTheMessages) {
  maes::CreateUserMaeOut out;
  // A default output is not a success, so it writes the failure shape with the null bag and null
  // messages spelled out.
  EXPECT_EQ(formJsonView<CreateUserJsonView>().Json(out).first,
            R"({"form_bag":null,"messages":null})");
  out.Response.FormBag = std::make_shared<form::FormBag>();
  out.Extra.Messages.push_back(
      std::make_shared<message::Message>(message::Message{"Cannot submit form", "", "failure"}));
  EXPECT_EQ(formJsonView<CreateUserJsonView>().Json(out).first,
            R"({"form_bag":{"Invalidations":null},"messages":[{"Title":"Cannot submit form",)"
            R"("Body":"","Kind":"failure"}]})");
}

TEST(FormJsonViewTest, AnEntityTheSerializerRefusesFailsTheView) {
  maes::CreatePlantMaeOut out;
  out.Success = true;
  out.Response.Plant = std::make_shared<mdl::Plant>();
  // NaN cannot be written as JSON, so the serializer refuses the plant and the view gives back
  // empty bytes together with an error.
  out.Response.Plant->Harvested = std::nan("");
  const auto [bytes, err] = formJsonView<CreatePlantJsonView>().Json(out);
  EXPECT_EQ(bytes, "");
  EXPECT_NE(err, nullptr);
}

}  // namespace
}  // namespace json_views
