/*
 * An empty struct: it holds no state and declares no operations.
 */
#pragma once

#include <memory>


namespace components::organisms::logs {

struct LogsCmp {

};

}  // namespace components::organisms::logs
