// The functions that the host finds by name. It calls them one at a time, and lends every handle.
#pragma once

#include <string>

#include "host/model_access.h"

#ifdef _WIN32
#define PKS_EXPORT extern "C" __declspec(dllexport)
#else
#define PKS_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// --- Translation ---

// Writes the deck. Always true: the host reads the outcome from the session log.
PKS_EXPORT bool WriteModel(pksIObject* model);

// --- Numbering. During a run the host calls the other ten back, for the members it evaluates. ---

PKS_EXPORT void RunIdNumUserEvaluationOrder(pksIObject* model, const char* writerPath);
PKS_EXPORT double EvaluateNumberDataMember(pksIDataMember* member);
PKS_EXPORT double EvaluateIdDataMember(pksIDataMember* member);
PKS_EXPORT double ValidateNumberDataMember(pksIDataMember* member, double* value);
PKS_EXPORT double ValidateIdDataMember(pksIDataMember* member, double* value);
PKS_EXPORT void EvaluateIdString(pksIDataMember* member, std::string* out);
PKS_EXPORT double EvaluateOutputId2DataMember(pksIDataMember* member);
PKS_EXPORT void ValidateOutputId2DataMember(pksIDataMember* member, double* value);
PKS_EXPORT void EvaluateGraphicIdString(pksIDataMember* member, std::string* out);
PKS_EXPORT void EvaluateOutputIdString(pksIDataMember* member, std::string* out);
PKS_EXPORT void ValidateOutputIdDataMember(pksIDataMember* member, double* value);

// --- Flexible bodies ---

// Fills the nodes and substructure settings of a flexible body from its input file.
PKS_EXPORT bool UpdateFlexbodyData(pksIFlexbody* flexbody);
// True when every marker on the body names one of its nodes.
PKS_EXPORT bool ValidateFlexbodyConnections(pksIObject* flexbody);
