#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/perform_analyse_form.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a perform_analyse request asks for.
struct PerformAnalyseMaeInReq {
  forms::PerformAnalyseForm Form;

  TAVORO_FIELDS(Form)
};

}  // namespace maes
