// The fixture of the numbering tests, and short ways to write their models.
#pragma once

#include <string>
#include <string_view>

#include "access/members.h"
#include "numbering/id_num_generator.h"
#include "tests/support/host_test.h"
#include "tests/support/numbering_run.h"
#include "text/text.h"

namespace pks2inp {

class NumberingTest : public HostTest {
 protected:
  // Loads and numbers a model whose own number is 1.
  void Number(JsonMembers members, const std::string& writerPath = "pks2inp.dll") {
    members.emplace_back(R"("num": null)");
    Load(members);
    RunNumbering(*hostModel, writerPath);
    EXPECT_EQ(g_activeIdNumGenerator, nullptr);
  }

  // That member of each of the entities; both lists are separated by blanks.
  std::string Values(std::string_view member, std::string_view entities) const {
    std::string values;
    for (const std::string_view entity : Split(entities, ' ')) {
      values += Concat(values.empty() ? "" : " ", Members(*root).Text(Concat(entity, '.', member)));
    }
    return values;
  }

  static std::string Object(std::string_view name, std::string_view type, JsonMembers members) {
    members.push_back(Concat(R"("$type": ")", type, '"'));
    return Concat('"', name, "\": ", JsonObject(members));
  }

  static std::string Fixed(std::string_view name, std::string_view type, std::string_view num,
                           std::string_view id, JsonMembers members = {}) {
    members.insert(members.begin(), Concat(R"("num": )", num, R"(, "id": )", id));
    return Object(name, type, members);
  }

  // Its number and its ID are computed.
  static std::string Entity(std::string_view name, std::string_view type,
                            const JsonMembers& members = {}) {
    return Fixed(name, type, "null", "null", members);
  }

  static std::string Scheme(std::string_view type, std::string_view scheme) {
    return Concat('"', type, R"(_Id_Scheme": ")", scheme, '"');
  }

  // kind is "Id" or "Num".
  static std::string Avoid(std::string_view kind, std::string_view type, std::int64_t from,
                           std::int64_t to) {
    return Object(Concat(kind, type, from, '_', to), Concat(kind, "AvoidRange"),
                  {Concat(R"("type": ")", type, R"(", "from_value": )", from),
                   Concat(R"("to_value": )", to)});
  }

  static constexpr const char* kInactive = R"("$active": false)";
};

}  // namespace pks2inp
