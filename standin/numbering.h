// The host's side of a numbering run: it evaluates members by calling the plug-in back.
#pragma once

#include <string>
#include <string_view>

#include "exports/exports.h"
#include "standin/tree.h"

namespace standin {

struct NumberingExports {
  decltype(&RunIdNumUserEvaluationOrder) run;
  decltype(&EvaluateNumberDataMember) evaluateNumber;
  decltype(&ValidateNumberDataMember) validateNumber;
  decltype(&EvaluateIdDataMember) evaluateId;
  decltype(&ValidateIdDataMember) validateId;
  decltype(&ValidateOutputIdDataMember) validateOutputId;
  decltype(&EvaluateOutputId2DataMember) evaluateOutputId2;
  decltype(&ValidateOutputId2DataMember) validateOutputId2;
  decltype(&EvaluateIdString) evaluateIdString;
  decltype(&EvaluateGraphicIdString) evaluateGraphicIdString;
  decltype(&EvaluateOutputIdString) evaluateOutputIdString;
};

// Forgets all computed values, then has the plug-in number the model.
void RunNumbering(Model& model, const NumberingExports& exports, const std::string& writerPath);

// Makes a numbering member computed, and without a value so far.
void MakeComputed(Node& member);

// These call the plug-in for a numbering member once in a run, and do nothing outside one.
void EvaluateMember(Model& model, Node& member);
void EvaluateNumberingMembers(Model& model);

// Reads a template file into the host's templateTypes; false when it cannot be opened.
bool LoadTemplateTypes(std::string_view path);

}  // namespace standin
