/*
 * Tests container::Container after BuildContainer("test"): which services share the same
 * instances, how routers and layouts are reached, and how InjectServicesIntoService fills a
 * struct's fields by name through a Lookup over serviceByName. The wiring_test structs are
 * fixtures that list their fields with TAVORO_FIELDS. Several of them are built to fail wiring in
 * one particular way, and WiringFailures checks the exact text of the fault::Raised each one
 * throws. FieldListTest checks at compile time whether a TAVORO_FIELDS list covers every member.
 */
#include "src/app/container/container.hpp"

#include <gtest/gtest.h>

#include <map>

#include "base/fault/raised.hpp"
#include "src/app/container/injection.hpp"

namespace wiring_test {

struct TitleSection {
  std::shared_ptr<config::Config> Config;
  std::shared_ptr<kit::Kit> Kit;
  // A plain value that wiring leaves at 0.
  int Data = 0;
  TAVORO_FIELDS(Config, Kit, Data)
};

struct View {
  std::shared_ptr<logger::Logger> Logger;
  // Each View gets its own fresh TitleSection, whose pointer fields are then wired from the
  // container.
  std::shared_ptr<wiring_test::TitleSection> TitleSection;
  // A group whose slots are filled with the kit's atoms.
  ornavo::AtomsGroup Atoms;
  std::map<std::string, int> Data;
  TAVORO_FIELDS(Logger, TitleSection, Atoms, Data)
};

struct Lonely {
  std::shared_ptr<config::Config> Config;
  // No service answers to this name, so wiring a Holder fails with a message naming 'Missing'.
  std::shared_ptr<logger::Logger> Missing;
  TAVORO_FIELDS(Config, Missing)
};

struct Holder {
  std::shared_ptr<wiring_test::Lonely> Lonely;
  TAVORO_FIELDS(Lonely)
};

struct PlainField {
  // A string field is neither pointer nor interface, so it cannot be injected.
  std::string Name;
  TAVORO_FIELDS(Name)
};

struct Nested {
  // Refused with the type reported as "slice".
  std::vector<int> Items;
  TAVORO_FIELDS(Items)
};

struct HoldsNested {
  std::shared_ptr<wiring_test::Nested> Nested;
  TAVORO_FIELDS(Nested)
};

struct WrongType {
  // The name matches the Config service but the type does not, which gives a "Cannot assign"
  // failure.
  std::shared_ptr<dotor::Dotor> Config;
  TAVORO_FIELDS(Config)
};

struct UnknownInterface {
  // Refused as a field that cannot be injected.
  std::shared_ptr<sql::Sql> Unknown;
  TAVORO_FIELDS(Unknown)
};

struct Incomplete {
  std::shared_ptr<config::Config> Config;
  // Left out of TAVORO_FIELDS, so FieldListIsComplete is false for this struct.
  int Extra = 0;
  TAVORO_FIELDS(Config)
};

}  // namespace wiring_test

namespace {

using namespace wiring_test;

struct ContainerTest : testing::Test {
  container::Container c;
  // Captures this, so each lookup reads c as it stands after SetUp has built it.
  container::Lookup lookup = [this](std::string_view name) { return c.serviceByName(name); };
  void SetUp() override { c.BuildContainer("test"); }

  // Returns the text of the raised fault, or an empty string when wiring succeeds, so an
  // exact-match check fails visibly if no error is raised.
  template <typename T>
  std::string wiringFailure(T& service) {
    try {
      container::InjectServicesIntoService(lookup, service);
    } catch (const fault::Raised& r) {
      return r.Text();
    }
    return "";
  }
};

TEST_F(ContainerTest, ServicesShareTheContainerInstances) {
  EXPECT_EQ(c.Dotor->Config, c.Config);
  EXPECT_EQ(c.Dotor->Filesystem, c.Filesystem);
  EXPECT_EQ(c.WebServer->Logger, c.Logger);
  EXPECT_EQ(c.Logger->Contexter, c.Contexter);
  EXPECT_EQ(c.WebCommand->WebServer, c.WebServer);
  EXPECT_EQ(c.Config->OperatingSystemInterface, c.OperatingSystemIpl);
  // The database interfaces point at their concrete implementations: Sql at the SQLite one,
  // SecondarySql at the Postgres one.
  EXPECT_EQ(c.Sql, c.SqliteFsSqlIpl);
  EXPECT_EQ(c.SecondarySql, c.PgSqlIpl);
  EXPECT_EQ(c.Time, c.TimeIpl);
  EXPECT_NE(c.Uuider, nullptr);
  EXPECT_EQ(c.SqliteFsSqlIpl->Filesystem, c.Filesystem);
  EXPECT_EQ(c.PgSqlIpl->Config, c.Config);
  EXPECT_EQ(c.SqlDb->Sql, c.SqliteFsSqlIpl);
  EXPECT_EQ(c.Fetcher->SqlDb, c.SqlDb);
  EXPECT_EQ(c.PlantTable->Jsoner, c.Jsoner);
  EXPECT_EQ(c.GardenFetcher->Table, c.GardenTable);
  EXPECT_EQ(c.EventFetcher->Table, c.EventTable);
  EXPECT_EQ(c.GardenTaskHandler->Table, c.GardenTaskTable);
  EXPECT_EQ(c.GardenTaskHandler->Handler, c.Handler);
  EXPECT_EQ(c.Handler->Time, c.TimeIpl);
  EXPECT_EQ(c.Handlers->UserHandler, c.UserHandler);
  EXPECT_EQ(c.Fetchers->EventFetcher, c.EventFetcher);
  // With the "test" environment no configuration is read, so these values stay empty.
  EXPECT_TRUE(c.Config->Data.RootDir.empty());
  EXPECT_TRUE(c.WebServer->Data.Port.empty());
  ASSERT_NE(c.Kit->Component, nullptr);
}

TEST_F(ContainerTest, TheEngineServicesAreWiredAndRoutersReachedThroughTheirRole) {
  EXPECT_EQ(c.WebServer->RootRouter, c.RootRouter);
  const auto& root = *c.RootRouter;
  EXPECT_EQ(root.MiscRouter.get(), c.MiscRouter.get());
  EXPECT_EQ(root.AuthRouter.get(), c.AuthRouter.get());
  EXPECT_EQ(root.AppRouter.get(), c.AppRouter.get());
  EXPECT_EQ(root.AjxRouter.get(), c.AjxRouter.get());
  EXPECT_EQ(root.ApiRouter.get(), c.ApiRouter.get());
  EXPECT_EQ(root.ExchangeRouter.get(), c.ExchangeRouter.get());
  EXPECT_EQ(root.SessionMiddleware, c.SessionMiddleware);
  EXPECT_EQ(root.OperatingSystemInterface, c.OperatingSystemIpl);
  EXPECT_EQ(c.RecoveryMiddleware->EmptyLayout, c.EmptyLayout);
  // Handed out through a framework interface, a service still reaches fields of its own type.
  EXPECT_EQ(c.EmptyLayout->Layout, c.Layout);
  EXPECT_EQ(c.TiledLayout->Layout, c.Layout);
  EXPECT_EQ(c.AppRoute->Layout, c.Layout);
  EXPECT_EQ(c.RecoveryMiddleware->ErrorView, c.ErrorView);
  EXPECT_EQ(c.UidMiddleware->Uuider, c.Uuider);
  EXPECT_EQ(c.AuthRouter->JwtMiddleware, c.JwtMiddleware);
  EXPECT_EQ(c.MiscRouter->PingMiscRoute, c.PingMiscRoute);
  EXPECT_EQ(c.DevTool->Contexter, c.Contexter);
}

TEST_F(ContainerTest, TheExecInterfaceStaysEmptyBesideItsImplementation) {
  EXPECT_NE(c.ExecIpl, nullptr);
  // The interface slot stays null beside its implementation. serviceByName still returns an any
  // holding a null pointer of the interface type, so has_value() is true.
  EXPECT_EQ(c.ExecInterface, nullptr);
  const std::any found = c.serviceByName("ExecInterface");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(std::any_cast<std::shared_ptr<exec::ExecInterface>>(found), nullptr);
}

TEST_F(ContainerTest, PrivateInstancesAreOneLevelAndPerField) {
  View first, second;
  container::InjectServicesIntoService(lookup, first);
  container::InjectServicesIntoService(lookup, second);
  EXPECT_EQ(first.Logger, c.Logger);
  ASSERT_NE(first.TitleSection, nullptr);
  // Two Views get distinct private instances, while shared services such as Logger stay the
  // container's own.
  EXPECT_NE(first.TitleSection, second.TitleSection);
  EXPECT_EQ(first.TitleSection->Config, c.Config);
  EXPECT_EQ(first.TitleSection->Kit, c.Kit);
  // Only the pointer fields of the private instance are wired; its Data stays 0.
  EXPECT_EQ(first.TitleSection->Data, 0);
  EXPECT_TRUE(first.Data.empty());
  EXPECT_EQ(first.Atoms.Inputs.TextInput, c.Kit->Atoms.Inputs.TextInput);
}

TEST_F(ContainerTest, WiringFailures) {
  Holder holder;
  PlainField plain;
  HoldsNested nested;
  WrongType wrong;
  UnknownInterface unknown;
  EXPECT_EQ(wiringFailure(holder),
            "Cannot find the service 'Missing' asked to locally inject "
            "'std::shared_ptr<wiring_test::Lonely>' from container");
  EXPECT_EQ(wiringFailure(plain), "Service wiring_test::PlainField.Name cannot be injected");
  EXPECT_EQ(wiringFailure(nested),
            "Only fields that are pointer or interface are allowed here. Field name/type: "
            "Items/slice");
  EXPECT_NE(wiringFailure(wrong).find("Cannot assign"), std::string::npos);
  EXPECT_EQ(wiringFailure(unknown),
            "Service wiring_test::UnknownInterface.Unknown cannot be injected");
}

TEST(FieldListTest, MissingFieldIsRefused) {
  // Checked at compile time, so a struct with an incomplete field list fails the build.
  static_assert(!reflect::FieldListIsComplete<Incomplete>());
  static_assert(reflect::FieldListIsComplete<View>());
  static_assert(reflect::FieldListIsComplete<sql_db::SqliteFsSqlIpl>());
  static_assert(reflect::FieldListIsComplete<logger::Logger>());
  // The short name drops the namespace.
  EXPECT_EQ(reflect::ShortTypeName<sql_db::PgSqlIpl>(), "PgSqlIpl");
}

}  // namespace
