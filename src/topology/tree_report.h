// The sections of the report that the tree analysis writes to the log.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "api/log_stream.h"
#include "topology/spanning_tree.h"

namespace pks2inp {

// Where the lines of each level go. Those above the wanted level are dropped.
struct ReportLogs {
  ReportLogs(const Log& log, int reportLevel)
      : summary(reportLevel >= 1 ? log : Log()), detail(reportLevel >= 2 ? log : Log()) {}

  Log summary;
  Log detail;
};

void ReportEdgeList(const Log& log, std::span<const JointEdge> edges);

// For each connected part: its edges, and then how its tree came about.
void ReportPart(const Log& log, std::span<const JointEdge> edges, int index, int count);
void ReportTree(const Log& log, const SpanningTree& tree, int index);

void ReportWholeTree(const Log& log, int centerBody, std::string_view centerName,
                     std::span<const DirectionalEdge> edges, std::span<const JointEdge> cutJoints);
void ReportDegreesOfFreedom(const Log& log, std::span<const DirectionalEdge> edges, int total);
void ReportBodyNames(const Log& log, std::span<const std::string> bodyNames);

}  // namespace pks2inp
