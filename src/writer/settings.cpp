// What shapes the deck as a whole: the simulation options and the user's template texts.

#include <algorithm>
#include <span>
#include <variant>

#include "base/tables.h"
#include "writer/mbs_writer.h"

namespace pks2inp {
namespace {

using M = MBS_Model;

template <class Value>
struct Setting {
  std::string_view dataset;
  std::string_view member;
  Value MBS_Model::*field;
};

constexpr std::string_view kGeneral = "DS_ABAQUS_simopts";
constexpr std::string_view kStatic = "DS_ABAQUS_stat_simopts";
constexpr std::string_view kDynamic = "DS_ABAQUS_dyn_simopts";

constexpr Setting<std::string> kTextSettings[] = {
    {kGeneral, "simtype", &M::simType},
    {kGeneral, "hist_step_amplitude", &M::stepAmplitude},
    {kGeneral, "hist_step_extrap", &M::stepExtrapolation},
    {kStatic, "inc_control_method", &M::staticIncControl},
    {kDynamic, "inc_control_method", &M::dynamicIncControl},
};

constexpr Setting<double> kRealSettings[] = {
    {kGeneral, "hist_step_incr", &M::stepIncrementLimit},
    {kStatic, "damping_factor", &M::staticDampingFactor},
    {kStatic, "time_period", &M::staticTimePeriod},
    {kStatic, "suggested_inc", &M::staticSuggestedIncrement},
    {kStatic, "min_inc", &M::staticMinIncrement},
    {kStatic, "max_inc", &M::staticMaxIncrement},
    {kDynamic, "alpha", &M::dynamicAlpha},
    {kDynamic, "haftol", &M::dynamicHaftol},
    {kDynamic, "time_period", &M::dynamicTimePeriod},
    {kDynamic, "suggested_inc", &M::dynamicSuggestedIncrement},
    {kDynamic, "min_inc", &M::dynamicMinIncrement},
    {kDynamic, "max_inc", &M::dynamicMaxIncrement},
};

// A member whose type does not fit its field is passed over.
template <class Value>
void Apply(std::span<const Setting<Value>> settings, std::string_view dataset,
           const DataSetMember& member, MBS_Model& model) {
  const Value* value = std::get_if<Value>(&member.value);
  for (const Setting<Value>& setting : settings) {
    if (value && setting.dataset == dataset && setting.member == member.name) {
      model.*setting.field = *value;
    }
  }
}

struct Placement {
  std::string_view keyword;
  TemplatePosition position;
  std::string_view help;  // empty: the help lines leave this keyword out
};

constexpr Placement kPlacements[] = {
    {"<@ABAQ/MODEL/HEAD>", TemplatePosition::ModelHead, " To put text at begin of model data."},
    {"<@ABAQ/MODEL/TAIL>", TemplatePosition::ModelTail, " To put text at end of model data."},
    {"<@ABAQ/HISTO/HEAD>", TemplatePosition::HistoryHead, " To put text at begin of history data."},
    {"<@ABAQ/HISTO/TAIL>", TemplatePosition::HistoryTail, " To put text at end of history data."},
    {"<@ABAQ/HISTO/STEP/HEAD>", TemplatePosition::StepHead, ""},
    {"<@ABAQ/HISTO/STEP/TAIL>", TemplatePosition::StepTail, ""},
};

std::optional<Template> PlaceTemplate(std::string_view text) {
  for (const Placement& placement : kPlacements) {
    if (!text.starts_with(placement.keyword)) continue;
    // One character after the keyword goes with it: as a rule, its line break.
    text.remove_prefix(std::min(placement.keyword.size() + 1, text.size()));
    return Template{placement.position, std::string(text)};
  }
  return std::nullopt;
}

// The illegal-template line knows only the first three: "21th" is on purpose.
std::string IllegalTemplateOrdinal(int number) {
  return Concat(number, number == 1 ? "st" : number == 2 ? "nd" : number == 3 ? "rd" : "th");
}

// 1st, 2nd, 3rd, 4th ... 11th, 12th, 13th ... 21st, 22nd ... 111th.
std::string Ordinal(int number) {
  const int lastTwo = number % 100;
  const int last = number % 10;
  const bool isTeen = lastTwo >= 11 && lastTwo <= 13;
  return Concat(number, isTeen      ? "th"
                        : last == 1 ? "st"
                        : last == 2 ? "nd"
                        : last == 3 ? "rd"
                                    : "th");
}

// A template goes to the deck as the user wrote it, so the log says where the solver would not read
// a keyword or data line of it whole. Comment lines may hold anything. A line ends with "\n" or
// "\r\n"; any other control byte, a tab too, is one that the solver does not read.
void WarnOfUnreadableLines(const Log& log, int ordinal, std::string_view text) {
  std::size_t longest = 0;
  bool foreign = false;
  bool control = false;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with("**")) continue;
    longest = std::max(longest, line.size());
    foreign = foreign || !std::ranges::all_of(line, IsAscii);
    control = control || std::ranges::any_of(line, IsControl);
  }
  const auto warn = [&](const auto&... problem) {
    log.Line();
    log.Line("WARNING: The ", Ordinal(ordinal), " template ", problem..., '!');
  };
  if (longest > kMaxLineLength) {
    warn("has a line of ", longest, " characters, longer than the solver reads");
  }
  if (foreign) warn("has a line with a byte outside 7-bit ASCII, which the solver does not read");
  if (control) warn("has a line with a control byte, which the solver does not read");
}

void LogTemplateHelp(const Log& log) {
  log.Line("         The text must start with keywords:");
  for (const Placement& placement : kPlacements) {
    if (!placement.help.empty()) log.Line("         ", placement.keyword, placement.help);
  }
}

}  // namespace

void MBS_Writer::SendOffDataSet(ListPrefix /*list*/, const EntityTriple& entity,
                                std::span<const DataSetMember> members) {
  for (const DataSetMember& member : members) {
    Apply<std::string>(kTextSettings, entity.varname, member, dataModel);
    Apply<double>(kRealSettings, entity.varname, member, dataModel);
  }
}

void MBS_Writer::SendOffTemplate(ListPrefix list, std::string_view type, std::string_view text) {
  LogCount(list, "templates");
  // A last template of another type also skips the closing lines.
  if (type != "SOLVER_INPUT") return;
  if (std::optional<Template> placed = PlaceTemplate(text)) {
    WarnOfUnreadableLines(log, list.index + 1, placed->text);
    dataModel.templateTable.push_back(std::move(*placed));
  } else {
    log.Line();
    log.Line("WARNING: The ", IllegalTemplateOrdinal(list.index + 1),
             " template is illegal for this translator. ");
    illegalTemplateSeen = true;
  }
  if (!list.IsLast()) return;
  if (std::exchange(illegalTemplateSeen, false)) LogTemplateHelp(log);
  if (Count(dataModel.templateTable) < list.count) {
    log.Line("         Skipping illegal templates ...");
  }
}

void MBS_Writer::SendOffInitialPositionFile(std::string_view fileName) {
  log.Line(" Sending off tzl file name ...");
  dataModel.tzlFileName = fileName;
}

}  // namespace pks2inp
