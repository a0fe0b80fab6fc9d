/*
 * GET page route at "overview-storage" with no reader, so the action's input carries only the
 * request context before the action runs and the view renders its output.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/overview_storage_mae.hpp"
#include "src/srv/html_views/overview_storage_view.hpp"

namespace app_routes {

extern template class PageRoute<"overview-storage", Named<mae::OverviewStorageMae>,
                                Named<html_views::OverviewStorageView>>;

// Without a reader, only three fields are inherited: AppRoute, the action and the view.
struct OverviewStorageAppRoute final : PageRoute<"overview-storage", Named<mae::OverviewStorageMae>,
                                                 Named<html_views::OverviewStorageView>> {};

}  // namespace app_routes
