// Runs a numbering on the stand-in, with the exports that are linked into this program.
#pragma once

#include <string>

#include "standin/numbering.h"

namespace pks2inp {

inline constexpr standin::NumberingExports kLinkedNumberingExports = {
    RunIdNumUserEvaluationOrder, EvaluateNumberDataMember,    ValidateNumberDataMember,
    EvaluateIdDataMember,        ValidateIdDataMember,        ValidateOutputIdDataMember,
    EvaluateOutputId2DataMember, ValidateOutputId2DataMember, EvaluateIdString,
    EvaluateGraphicIdString,     EvaluateOutputIdString};

// May be called again and again for one model.
inline void RunNumbering(standin::Model& model, const std::string& writerPath = "pks2inp.dll") {
  standin::RunNumbering(model, kLinkedNumberingExports, writerPath);
}

}  // namespace pks2inp
