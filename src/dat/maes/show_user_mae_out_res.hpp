#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <vector>

#include "src/dat/maes/entity_show.hpp"
#include "src/lib/fetcher/fetcher_pagination.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/event.hpp"
#include "src/mdl/user.hpp"

namespace maes {

// What the steps of show_user produce.
struct ShowUserMaeOutRes {
  std::shared_ptr<mdl::User> User;
  std::vector<std::shared_ptr<mdl::Event>> Events;
  maes::EntityShow<mdl::User> Show;

  TAVORO_FIELDS(User, Events, Show)
};

}  // namespace maes
