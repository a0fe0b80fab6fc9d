#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/perform_analyse_form.hpp"
#include "src/dat/maes/form_scope.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What the steps of perform_analyse produce.
struct PerformAnalyseMaeOutRes {
  maes::FormScope<forms::PerformAnalyseForm> FormScope;

  TAVORO_FIELDS(FormScope)
};

}  // namespace maes
