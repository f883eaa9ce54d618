#include "senders/peripheral/meta_file.h"

#include <algorithm>

#include "access/objects.h"
#include "tests/support/force_elements.h"
#include "tests/support/translation_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

class MetaFile : public TraversalTest {
 protected:
  Lines Write(JsonMembers members, std::string_view deckPath = "deck.inp",
              const std::string& metaPath = "deck.meta") {
    writer.wantsMetaFile = true;
    members.push_back(SolverMode("ABAQUS", deckPath));
    Traverse(members);
    return SplitLines(ReadFile(metaPath));
  }

  // The ids in each request block: its own, then those of its three markers.
  Lines Requests(const JsonMembers& members) {
    Lines requests;
    for (const std::string& line : Write(members)) {
      if (line == "    Begin_Request") requests.emplace_back();
      if (requests.empty() || line.find(" ID=") == line.npos) continue;
      requests.back() += Concat(requests.back().empty() ? "" : " ", Split(line, '=')[1]);
    }
    return requests;
  }
};

std::string ForcesOnArm(std::string_view more = R"("idstring": [100, 200, 300])") {
  return Output("o", 100, "FORCE", "ENTITY",
                Concat(R"("ent_type": "BODY", "body_ref": "@arm", )", more));
}

const std::string kHinge = Joint("hinge", 5, "RevJoint", "mi", "mj");

TEST_F(MetaFile, DescribesEachBodyWithItsFramesAndRequests) {
  Lines file = Write({Units("NEWTON", "METER", "KILOGRAM", "SECOND"), Ground(), R"(
      "DS_Gravity": {"igrav": {"value": 0}, "jgrav": {"value": 1}, "kgrav": {"value": -9.81}},
      "arm": {"$type": "Body", "$label": "Arm", "id": 2, "mass": 2.5, "usecm": true, "uselprf": true,
              "Ixx": 1, "Iyy": 2, "Izz": 3, "Ixy": 4, "Iyz": 5, "Ixz": 6,
              "cm": {"$type": "Marker", "id": 20, "body": "@arm", "origin": {"x": 1, "y": 2, "z": 3},
                     "xaxis": {"x": 0, "y": 1, "z": 0}, "yaxis": {"x": -1, "y": 0, "z": 0},
                     "zaxis": {"x": 0, "y": 0, "z": 1}}})",
                      Marker("mj", 11, "B_Ground", R"("floating": true, "$label": "Two\nlines")"),
                      Joint("hinge", 5, "RevJoint", "mj", "arm.cm"), ForcesOnArm()});
  ASSERT_GT(file.size(), 4U);
  EXPECT_THAT(file[4], MatchesRegex("    Date_Time=.*:.*"));
  file.erase(file.begin() + 4);
  // The body has no lprf, so that block is missing.
  EXPECT_EQ(file, SplitLines(R"(Begin_Header
    Version=Trobisk Quillane
    PKS_FileName=deck.pks
    REQ_FileName=deck.plt
    Units=NEWTON/METER/KILOGRAM/SECOND
    Gravity=0, 1, -9.81
End_Header
Begin_Body
    Varname=MODEL.arm
    Label=Arm
    ID=2
    Mass=2.5
    Inertia=1, 2, 3, 4, 5, 6
    Begin_Marker
        Type=CM
        Varname=MODEL.arm.cm
        Label=Arm.cm
        ID=20
        Body_ID=2
        Origin=1, 2, 3
        Orientation=0, 1, 0, -1, 0, 0, 0, 0, 1
    End_Marker
    Begin_Request
        Type=FORCE
        Varname=MODEL.o
        Label=hinge (o)
        ID=100
        Begin_Marker
            Type=Action
            Varname=MODEL.arm.cm
            Label=Arm.cm
            ID=20
            Body_ID=2
            Origin=1, 2, 3
            Orientation=0, 1, 0, -1, 0, 0, 0, 0, 1
        End_Marker
        Begin_Marker
            Type=Reaction
            Varname=MODEL.mj
            Label=Two lines
            ID=11
            Body_ID=1
            Origin=FloatMarker
            Orientation=, , , , , , , , )"
                             R"(
        End_Marker
        Begin_Marker
            Type=Reference
            Varname=MODEL.Global_Frame
            Label=Global_Frame
            ID=10
            Body_ID=1
            Origin=, , )"
                             R"(
            Orientation=, , , , , , , , )"
                             R"(
        End_Marker
    End_Request
End_Body
)"));
}

TEST_F(MetaFile, GivesABodyItsOwnFramesOnlyWhenItUsesItsCentre) {
  const auto write = [this](std::string_view flags) {
    const std::string frames = Concat(Marker("cm", 20, "arm"), ", ", Marker("lprf", 22, "arm"));
    return Write({Ground(), Entity("arm", "Body", 2, Concat(frames, ", ", flags)),
                  Joint("hinge", 5, "RevJoint", "arm.cm", "Global_Frame"), ForcesOnArm()});
  };
  const auto hasFrame = [](std::string_view kind, std::string_view name) {
    return HasLines({Concat("        Type=", kind), Concat("        Varname=MODEL.", name)});
  };
  const auto hasIdentity = Contains("            Orientation=1, 0, 0, 0, 1, 0, 0, 0, 1");
  EXPECT_THAT(write(R"("usecm": true)"), AllOf(hasFrame("LPRF", "arm.cm"), Not(hasIdentity)));
  EXPECT_THAT(write(R"("usecm": true, "uselprf": true)"), hasFrame("LPRF", "arm.lprf"));
  EXPECT_THAT(write(R"("usecm": false, "uselprf": true)"),
              AllOf(hasFrame("LPRF", "Global_Frame"), hasFrame("CM", "Global_Frame"), hasIdentity));
}

TEST_F(MetaFile, LeavesOutConnectorsButCountsThemForTheIds) {
  EXPECT_THAT(Requests({ArmOnGround(), Joint("a", 5, "RevJoint", "mi", "mj", R"("$active": false)"),
                        Entity("pair", "JointPair", 0,
                               R"("$implicit": true, )" + Joint("l", 6, "RevJoint", "mi", "mj")),
                        Entity("c", "Beam", 7, Between("mi", "mj")), kHinge, ForcesOnArm()}),
              ElementsAre("300 21 11 10", "0 21 11 10"));
}

TEST_F(MetaFile, HasItsOwnRuleForReactionMarkers) {
  const std::string floating = R"("jfloat": "@float", )";
  const std::string field = R"("user": true, "usr_type": "FIELD")";
  const struct {
    std::string hostType, members;
    Lines requests;
  } cases[] = {
      {"Bush", floating + R"("user": false)", {"100 21 11 10"}},
      {"Bush", floating + field, {"100 21 12 10"}},
      {"Bush", field, {}},
      {"Joint",
       R"("isbush": true, )" + Entity("bush", "Bush", 9, floating + field),
       {"100 21 12 10"}},
      {"Joint", R"("isbush": true, )" + Entity("bush", "Bush", 9), {"100 21 11 10"}},
      {"Joint", R"("isbush": true)", {}},
      {"Force", floating + R"("itype": "TRANS_ROT")", {"100 21 12 10"}},
      {"Force", floating + R"("type": "FORCE")", {"100 21 11 10"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Requests({ArmOnGround(), Marker("float", 12, "B_Ground"), ForcesOnArm(),
                        Entity("e", c.hostType, 5, Between("mi", "mj") + ", " + c.members)}),
              c.requests)
        << c.members;
  }
}

TEST_F(MetaFile, AsksWhetherABushingIsLinearBeforeWhetherItIsAUserBushing) {
  const auto asked = [this](const std::string& bushing) {
    Load({SolverMode("ABAQUS"), ArmOnGround(), Marker("float", 12, "B_Ground"), ForcesOnArm(),
          bushing});
    const Handle<qzISession> session = HostSession();
    ModelTraversal traversal(writer.Api(), session.Get(), *root);
    HandleList outputs;
    outputs.push_back(Get("o"));
    Lines heard;
    standin::TheHost().childAskedFor = [&heard](std::string_view path, bool /*follow*/) {
      if (path == "kx.type" || path == "user") heard.emplace_back(path);
    };
    WriteMetaFile(traversal, "deck", outputs);
    standin::TheHost().childAskedFor = nullptr;
    return heard;
  };
  EXPECT_THAT(asked(Entity("e", "Bush", 5,
                           Between("mi", "mj") +
                               R"(, "jfloat": "@float", "user": true, "usr_type": "FIELD")")),
              ElementsAre("kx.type", "user"));
  // A linear bushing reacts on its J marker, whatever it is.
  EXPECT_THAT(asked(Bushing("e", 5, {{"user", "true"}})), ElementsAre("kx.type"));
}

TEST_F(MetaFile, LeavesOutARequestWithoutAReferenceMarker) {
  const auto requests = [this](std::string_view ofOutput, const std::string& joint = kHinge) {
    return Requests({ArmOnGround(), joint, ForcesOnArm(ofOutput)});
  };
  EXPECT_THAT(requests(R"("use_predefref": false, "rm": "@mj")"), ElementsAre("0 21 11 11"));
  EXPECT_THAT(requests(R"("use_predefref": false)"), IsEmpty());
  EXPECT_THAT(requests(R"("predef_ref": "LPRF")"), ElementsAre("0 21 11 20"));
  const std::string local = R"("predef_ref": "LOCAL")";
  EXPECT_THAT(requests(local), ElementsAre("0 21 11 21"));
  EXPECT_THAT(requests(local, Joint("within", 5, "RevJoint", "mi", "arm.cm")),
              ElementsAre("0 21 20 20"));
  EXPECT_THAT(requests(local, Entity("e", "Beam", 5, R"("b1": "@arm", "i": "@mj", "j": "@mj")")),
              IsEmpty());
}

TEST_F(MetaFile, IsWrittenOnlyOnRequestAndForForcesOnABodyEvenInactiveOnes) {
  Traverse({SolverMode("ABAQUS"), ArmOnGround(), ForcesOnArm()});
  Write({ArmOnGround(), Output("o", 1, "DISP", "ENTITY", R"("ent_type": "BODY")")});
  EXPECT_FALSE(std::filesystem::exists("deck.meta"));

  // No connector is on the body.
  EXPECT_THAT(
      Write({ArmOnGround(), ForcesOnArm(R"("$active": false)")}),
      AllOf(HasLines({"    Gravity=Gravity not set", "End_Header"}), Not(Contains("Begin_Body"))));
}

TEST_F(MetaFile, LiesBesideTheDeck) {
  std::filesystem::create_directory("out.d");
  EXPECT_THAT(Write({ArmOnGround(), ForcesOnArm()}, "out.d/deck", "out.d/deck.meta"),
              Contains("    PKS_FileName=deck.pks"));
  EXPECT_THAT(Write({ArmOnGround(), ForcesOnArm()}, "out.d/a.b.inp", "out.d/a.b.meta"),
              Contains("    REQ_FileName=a.b.plt"));
  EXPECT_THAT(log, Not(Contains(StartsWith("WARNING"))));
}

TEST_F(MetaFile, ThatCannotBeCreatedOrWrittenGetsAWarning) {
  std::filesystem::create_symlink("/dev/full", "full.meta");
  for (const std::string base : {"missing/deck", "full"}) {
    Write({ArmOnGround(), ForcesOnArm()}, base + ".inp");
    EXPECT_THAT(
        log, Contains("WARNING: The results meta file [" + base + ".meta] could not be written!"));
    EXPECT_EQ(writer.calls.back(), "EndSendOffModelData()");
  }
}

TEST_F(MetaFile, NamesAForceRequestByItsConnectorThenByItsOutput) {
  const AskedFor asked;
  Write({ArmOnGround(), kHinge, ForcesOnArm()});
  // How often the run stands among the calls heard.
  const auto count = [&asked](const Lines& run) {
    int found = 0;
    for (auto at = asked.heard.begin();
         (at = std::search(at, asked.heard.end(), run.begin(), run.end())) != asked.heard.end();
         ++at) {
      ++found;
    }
    return found;
  };
  // Once for the request of the traversal, which reads the hinge's id between, once for the meta
  // file.
  EXPECT_EQ(count({"GetFullLocalLabel(hinge)", "id", "GetLabel(o)"}), 1);
  EXPECT_EQ(count({"GetFullLocalLabel(hinge)", "GetLabel(o)"}), 1);
  EXPECT_EQ(count({"GetLabel(o)", "GetFullLocalLabel(hinge)"}), 0);
}

}  // namespace
}  // namespace pks2inp
