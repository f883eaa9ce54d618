#include "senders/peripheral/outputs.h"

#include "access/objects.h"
#include "base/tables.h"
#include "tests/support/translation_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

class Outputs : public TraversalTest {
 protected:
  // The requests of a model, each without the name of the operation and the list prefix.
  Lines Requests(const JsonMembers& members) {
    Traverse(members);
    Lines requests = writer.Calls("SendOffEntityOutputRequest");
    for (int k = 0; std::string & request : requests) {
      const std::string start = Concat("SendOffEntityOutputRequest(", requests.size(), ", ", k++);
      EXPECT_TRUE(request.starts_with(start)) << request;
      request = request.substr(start.size() + 2, request.size() - start.size() - 3);
    }
    return requests;
  }

  // What the host is asked while the outputs of the model are classified, and then while their
  // requests are sent.
  struct Asked {
    Lines classifying;
    Lines sending;
  };
  Asked Reads(const JsonMembers& members) {
    Load(members);
    const Handle<qzISession> session = HostSession();
    ModelTraversal traversal(writer.Api(), session.Get(), *root);
    Asked asked;
    {
      const AskedFor heard;
      ClassifyOutputs(traversal);
      asked.classifying = heard.heard;
    }
    const AskedFor heard;
    const int count = Count(traversal.requestOutputs);
    for (int k = 0; k < count; ++k) {
      EmitOutputRequest(traversal, k, count, *traversal.requestOutputs[k],
                        traversal.requestRecords);
    }
    asked.sending = heard.heard;
    return asked;
  }
};

// The output's own label and its note, which every request is asked for.
Lines LabelOf(std::string_view output) {
  return {Concat("GetLabel(", output, ')'), Concat("GetVarname(", output, ')'), "note"};
}

// The names and the id of an entity, in that order.
Lines EntityOf(std::string_view entity) {
  return {Concat("GetFullLocalVarname(", entity, ')'), Concat("GetFullLocalLabel(", entity, ')'),
          "id"};
}

// What an entity between mi and mj is asked for its markers and the labels of their bodies.
Lines EndsOf(std::string_view joint) {
  return {"i.id", Concat("GetVarname(", joint, ')'), "isbush", "j.id",
          "b1",   "GetFullLocalLabel(arm)",          "b2",     "GetFullLocalLabel(B_Ground)"};
}

Lines Joined(std::initializer_list<Lines> parts) {
  Lines lines;
  for (const Lines& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

std::string LinearProperties() {
  std::string members = R"("user": false)";
  for (const char* axis : {"x", "y", "z", "tx", "ty", "tz"}) {
    members += Concat(", \"k", axis, R"(": {"type": "LIN"}, "c)", axis, R"(": {"type": "LIN"})");
  }
  return members;
}

std::string BodyForces(std::string_view more) {
  return Output("o", 100, "FORCE", "ENTITY",
                Concat(R"("ent_type": "BODY", "body_ref": "@arm", "rm": {"id": 7}, )", more));
}

std::string SetOf(std::string_view name, std::string_view type, std::string_view kind) {
  return Output(name, 100, type, "ENTITY_SET",
                Concat(R"("rm": {"id": 7}, "idstring": [50, 60], "use_predefref": false, )",
                       R"("entset_type": ")", kind, '"'));
}

TEST_F(Outputs, BetweenTwoPointsMakeARequestForEachSideAskedFor) {
  const auto requests = [this](std::string_view more) {
    return Requests({ArmOnGround(), Output("o", 5, "DISP", "TWO_POINTS",
                                           Concat(Between("mi", "mj"),
                                                  R"(, "id2": 6, "rm": {"id": 7}, )", more))});
  };
  const std::string start = R"(, "o", "o", "DISPLACEMENT", "", -1, )";
  EXPECT_THAT(requests(R"("i_or_j": "BOTH_MARKERS")"),
              ElementsAre("5" + start + R"x(21, 11, 7, "o- (on arm)")x",
                          "6" + start + R"x(11, 21, 7, "o- (on B_Ground)")x"));
  EXPECT_THAT(requests(R"("i_or_j": "J_MARKER", "note": "Mine")"),
              ElementsAre("5" + start + R"(11, 21, 7, "Mine")"));
  EXPECT_THAT(requests(R"("i_or_j": "")"), ElementsAre("5" + start + R"x(-1, -1, 7, "o- (on )")x"));
}

TEST_F(Outputs, OnAnEntityMeasureToTheMarkerOfItsReaction) {
  const std::string field = R"("user": true, "usr_type": "FIELD")";
  const auto withBush = [](bool isBush, std::string_view more) {
    return Concat("\"isbush\": ", isBush ? "true, " : "false, ",
                  Entity("bush", "Bush", 9, Concat(R"("jfloat": {"id": 13}, )", more)));
  };
  const struct {
    std::string hostType, kind, reference, members;
    int jMarkerId;
  } cases[] = {
      {"Beam", "BEAM", "beam_ref", R"("type": "FORCE")", 11},
      {"SpringDamper", "SPRINGDAMPER", "spdp_ref", R"("user": true)", 11},
      {"Bush", "BUSHING", "bush_ref", LinearProperties(), 11},
      {"Bush", "BUSHING", "bush_ref", field, 11},
      {"Bush", "BUSHING", "bush_ref", R"("user": false, "usr_type": "FIELD")", 12},
      {"Joint", "JOINT", "joint_ref", withBush(true, R"("user": false)"), 13},
      {"Joint", "JOINT", "joint_ref", withBush(true, field), 11},
      {"Joint", "JOINT", "joint_ref", withBush(false, R"("user": false)"), 11},
      {"Joint", "JOINT", "joint_ref", R"("isbush": true)", 11},
      {"Force", "FORCE", "force_ref", R"("type": "TORQUE")", 12},
      {"Force", "FORCE", "force_ref", R"("type": "TORQUE", "action_only": true)", 0},
      {"Force", "FORCE", "force_ref", R"("type": "other")", 11},
  };
  for (const auto& c : cases) {
    const std::string members = Concat(Between("mi", "mj"), R"(, "jfloat": {"id": 12}, )");
    const std::string target = Concat(R"("i_or_j": "J_MARKER", "ent_type": ")", c.kind, "\", \"",
                                      c.reference, R"(": "@e")");
    EXPECT_THAT(Requests({ArmOnGround(), Entity("e", c.hostType, 8, members + c.members),
                          Output("o", 5, "VEL", "ENTITY", target)}),
                ElementsAre(Concat(R"(5, "o", "o", "VELOCITY", "e", 8, )", c.jMarkerId,
                                   R"x(, 21, 0, "o- (on B_Ground)")x")))
        << c.members;
  }
}

TEST_F(Outputs, OnABodyMeasureItsCentreFromTheOutputsOwnMarker) {
  EXPECT_THAT(Requests({ArmOnGround(), Output("o", 5, "ACCL", "ENTITY", R"(
                  "ent_type": "BODY", "body_ref": "@arm", "i_or_j": "BOTH_MARKERS", "j": "@mj",
                  "b2": "@B_Ground")")}),
              ElementsAre(R"x(5, "o", "o", "ACCELERATION", "arm", 2, 20, 11, 0, "o- (on arm)")x",
                          EndsWith(R"x("arm", 2, 11, 20, 0, "o- (on B_Ground)")x")));
}

TEST_F(Outputs, ThatNameNothingKnownMakeNoRequest) {
  EXPECT_THAT(
      Requests({ArmOnGround(), Output("a", 1, "STRESS", "TWO_POINTS"), Output("b", 2, "DISP", ""),
                Output("c", 3, "DISP", "ENTITY", R"("ent_type": "CAM", "body_ref": "@arm")"),
                Output("d", 4, "DISP", "ENTITY", R"("ent_type": "JOINT", "body_ref": "@arm")"),
                Output("e", 5, "FORCE", "ENTITY", R"("ent_type": "BODY")"),
                SetOf("f", "DISP", "CAMS"), SetOf("g", "DISP", "BEAMS")}),
      IsEmpty());
}

TEST_F(Outputs, OnASetTakeTheActiveEntitiesOfTheirSystemAndCountTheirIdsOn) {
  const std::string inner = Entity("inner", "System", 0, Joint("c", 33, "BallJoint", "mj", "mi"));
  const std::string system =
      Concat(inner, ", ", Joint("b", 32, "BallJoint", "mi", "mj"), ", ",
             Joint("off", 34, "BallJoint", "mi", "mj", R"("$active": false)"), ", ",
             SetOf("p", "FORCE", "JOINTS"));
  EXPECT_THAT(Requests({ArmOnGround(), Joint("a", 31, "BallJoint", "mi", "mj"),
                        Entity("s", "System", 0, system), SetOf("o", "DISP", "BODIES")}),
              ElementsAre(R"(80000000, "o", "o", "DISPLACEMENT", "arm", 2, 20, 10, 7, "o")",
                          R"(80000001, "s.p", "s.p", "FORCE", "s.b", 32, 21, 11, 7, "p")",
                          R"(80000002, "s.p", "s.p", "FORCE", "s.inner.c", 33, 11, 21, 7, "p")"));
  // Each request of a set names its output's own id after it, for the log.
  const std::string ownId = "SendOffRequestOutputId(100)";
  EXPECT_THAT(writer.Calls("SendOffRequestOutputId"), ElementsAre(ownId, ownId, ownId));
}

TEST_F(Outputs, OfTheForcesOnABodyComeLastWithARequestForEachConnector) {
  EXPECT_THAT(
      Requests({ArmOnGround(), Joint("a", 31, "BallJoint", "mi", "mj"),
                Entity("b", "Beam", 32, Between("mj", "mi")),
                Joint("elsewhere", 33, "BallJoint", "mj", "Global_Frame"),
                Joint("within", 34, "BallJoint", "mi", "arm.cm"),
                BodyForces(R"("predef_ref": "LOCAL", "idstring": [100, 200], "note": "unused")"),
                Output("p", 5, "DISP", "TWO_POINTS")}),
      ElementsAre(testing::StartsWith(R"(5, "p")"),
                  R"x(100, "o", "o", "FORCE", "a", 31, 21, 11, 21, "a(o)")x",
                  R"x(200, "o", "o", "FORCE", "within", 34, 21, 20, 21, "within(o)")x",
                  R"x(102, "o", "o", "FORCE", "b", 32, 21, 11, 21, "b(o)")x"));
}

// Each output's requests are numbered from its own list; the list of the output before is not kept.
TEST_F(Outputs, OfTheForcesOnABodyTakeTheIdsOfTheirOwnList) {
  const auto forces = [](std::string_view name, int id, std::string_view ids) {
    return Output(name, id, "FORCE", "ENTITY",
                  Concat(R"("ent_type": "BODY", "body_ref": "@arm", "predef_ref": "LOCAL", )",
                         R"("idstring": )", ids));
  };
  Lines ids;
  for (const std::string& request :
       Requests({ArmOnGround(), Joint("a", 31, "BallJoint", "mi", "mj"),
                 Joint("b", 32, "BallJoint", "mj", "mi"), forces("o", 100, "[100, 101, 102]"),
                 forces("q", 200, "[200]")})) {
    ids.push_back(request.substr(0, request.find(',')));
  }
  EXPECT_THAT(ids, ElementsAre("100", "101", "200", "201"));
}

TEST_F(Outputs, OfTheForcesOnABodyChooseTheirFrame) {
  const struct {
    std::string ofOutput, ofBody;
    int refMarkerId;
  } cases[] = {
      {R"("use_predefref": false, "predef_ref": "GLOBAL")", R"("usecm": true)", 7},
      {R"("predef_ref": "LPRF")", R"("usecm": true, "uselprf": true)", 22},
      {R"("predef_ref": "LPRF")", R"("usecm": true)", 20},
      {R"("predef_ref": "LPRF")", R"("usecm": false)", 10},
      {R"("predef_ref": "GLOBAL")", R"("usecm": true, "uselprf": true)", 10},
      {R"("predef_ref": "")", R"("usecm": true)", -1},
  };
  for (const auto& c : cases) {
    const std::string body =
        Concat(Marker("cm", 20, "arm"), ", ", Marker("lprf", 22, "arm"), ", ", c.ofBody);
    EXPECT_THAT(
        Requests({Ground(), Entity("arm", "Body", 2, body),
                  Joint("a", 31, "BallJoint", "arm.cm", "Global_Frame"), BodyForces(c.ofOutput)}),
        ElementsAre(EndsWith(Concat("20, 10, ", c.refMarkerId, R"x(, "a(o)")x"))));
  }
}

TEST_F(Outputs, OfTheForcesOnASetOfBodiesStartTheirIdsAgainForEachBody) {
  EXPECT_THAT(Requests({ArmOnGround(), Body("hand", 3), Joint("a", 31, "BallJoint", "mi", "mj"),
                        Joint("b", 32, "BallJoint", "hand.cm", "mi"), SetOf("o", "FORCE", "BODIES"),
                        Output("p", 5, "DISP", "TWO_POINTS")}),
              ElementsAre(R"x(50, "o", "o", "FORCE", "a", 31, 21, 11, 7, "a(o)")x",
                          R"x(60, "o", "o", "FORCE", "b", 32, 21, 30, 7, "b(o)")x",
                          R"x(50, "o", "o", "FORCE", "b", 32, 30, 21, 7, "b(o)")x",
                          testing::StartsWith(R"(5, "p")")));
  // Their ids are the output's own list.
  EXPECT_THAT(writer.Calls("SendOffRequestOutputId"), IsEmpty());
}

TEST_F(Outputs, OnEveryBodyAndSystemAskTheHostInProportionToTheModel) {
  const auto hostCalls = [this](int count) {
    JsonMembers members = {ArmOnGround()};
    const std::string system =
        Concat(Body("arm", 3), ", ", Joint("j", 4, "BallJoint", "arm.cm", "mj"), ", ",
               BodyForces(R"("note": "")"), ", ", SetOf("set", "FORCE", "BODIES"));
    for (int k = 0; k < count; ++k) members.push_back(Entity(Concat('s', k), "System", 0, system));
    const std::int64_t before = standin::TheHost().calls;
    EXPECT_THAT(Requests(members), SizeIs(2 * count));
    return standin::TheHost().calls - before;
  };
  EXPECT_LE(hostCalls(40), 2 * hostCalls(20));
}

TEST_F(Outputs, ReachTheOperationsThatTheWriterChooses) {
  const std::string members = Between("mi", "mj") + R"(, "i_or_j": "I_MARKER", "note": "n")";
  const JsonMembers model = {ArmOnGround(), Output("d", 1, "DISP", "TWO_POINTS", members),
                             Output("v", 2, "VEL", "TWO_POINTS", members),
                             Output("a", 3, "ACCL", "TWO_POINTS", members),
                             Output("f", 4, "FORCE", "TWO_POINTS", members)};
  Traverse(model);
  EXPECT_THAT(writer.Calls("SendOffForceRequest"), IsEmpty());

  writer.entityFormat = EntityFormat::General;
  writer.writerKind = WriterKind::WithForceRequests;
  Traverse(model);
  std::erase(writer.calls, "QueryEntityFormat()");
  EXPECT_THAT(
      writer.calls,
      HasLines({R"(SendOffOutputRequest(4, 0, 1, "d", "d", "DISPLACEMENT", 21, 11, 0, "n"))",
                R"(SendOffDisplacementRequest(1, "d", "d", 21, 11, 0, "n"))",
                R"(SendOffOutputRequest(4, 1, 2, "v", "v", "VELOCITY", 21, 11, 0, "n"))",
                R"(SendOffVelocityRequest(2, "v", "v", 21, 11, 0, "n"))",
                R"(SendOffOutputRequest(4, 2, 3, "a", "a", "ACCELERATION", 21, 11, 0, "n"))",
                R"(SendOffAccelerationRequest(3, "a", "a", 21, 11, 0, "n"))",
                R"(SendOffOutputRequest(4, 3, 4, "f", "f", "FORCE", 21, 11, 0, "n"))",
                R"(SendOffForceRequest(4, "f", "f", 21, 11, 0, "n"))"}));
}

TEST_F(Outputs, OfExpressionsAndUserRoutinesHaveOperationsOfTheirOwn) {
  const std::string user = Output("l", 6, "USER", "", R"("usr_sub": "USER", "note": "side")");
  const std::string expression = Output("e", 5, "EXPR", "TWO_POINTS", R"("f1_expr": "1",
      "f2_expr": "2", "f3_expr": "3", "f4_expr": "4", "f6_expr": "6", "f7_expr": "7",
      "f8_expr": "8")");
  EXPECT_THAT(Requests({Entity("u", "OutputPair", 0, user + R"(, "note": "pair")"),
                        Entity("s", "System", 0, expression)}),
              IsEmpty());
  const std::string end =
      R"("NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "s.e"))";
  EXPECT_THAT(
      writer.calls,
      HasLines(
          {R"(SendOffComponentOutput(1, 0, 5, "s.e", "s.e", "2", "3", "4", "6", "7", "8", )" + end,
           R"(SendOffExpressionRequest(5, "s.e", "s.e", "", "2", "3", "4", "", "6", "7", "8", )" +
               end,
           R"(SendOffUserSubRequest(6, "u.l", "u.l", "USER", "", "REQSUB", "pair"))"}));
}

TEST_F(Outputs, LetTheHostHaveEachOutputBackOnceItIsClassified) {
  const std::string members = Between("mi", "mj") + R"(, "i_or_j": "I_MARKER")";
  Load({ArmOnGround(), Output("a", 1, "DISP", "TWO_POINTS", members),
        Output("b", 2, "VEL", "TWO_POINTS", members),
        Output("c", 3, "ACCL", "TWO_POINTS", members)});
  const Handle<qzISession> session = HostSession();
  ModelTraversal traversal(writer.Api(), session.Get(), *root);
  std::vector<int> live;  // as each output is classified, less the copies that its requests hold
  standin::TheHost().childAskedFor = [&](std::string_view path, bool /*follow*/) {
    if (path == "i_or_j") {
      live.push_back(standin::TheHost().liveHandles - Count(traversal.requestOutputs));
    }
  };
  ClassifyOutputs(traversal);
  standin::TheHost().childAskedFor = nullptr;
  ASSERT_THAT(live, SizeIs(3));
  EXPECT_THAT(live, ElementsAre(live[0], live[0] - 1, live[0] - 2));
}

// Each output by itself: its type once, then what its kind of request needs, each member once.
TEST_F(Outputs, AreClassifiedAskingTheHostInOrder) {
  const std::string between = Between("mi", "mj") + R"(, "rm": {"id": 7})";
  const std::string onJoint = R"("ent_type": "JOINT", "joint_ref": "@a", "i_or_j": "I_MARKER")";
  const std::string onBody = R"("ent_type": "BODY", "body_ref": "@arm", "i_or_j": "BOTH_MARKERS",
                                "j": "@mj", "b2": "@B_Ground")";
  const Lines bodyForces = {"type", "subtype",       "ent_type",      "body_ref",  "b1",
                            "b2",   "use_predefref", "GetVarname(o)", "predef_ref"};
  const struct {
    std::string output;
    Lines asked;
  } cases[] = {
      {Output("o", 5, "EXPR", "TWO_POINTS"), {"type"}},
      {Output("o", 5, "USER", "TWO_POINTS"), {"type"}},
      // The warning reads after the classification.
      {Output("o", 5, "STRESS", "TWO_POINTS"), Joined({{"type", "type"}, EntityOf("o")})},
      {Output("o", 5, "DISP", "TWO_POINTS", between + R"(, "i_or_j": "BOTH_MARKERS")"),
       Joined({{"type", "subtype", "i.id", "b1", "GetFullLocalLabel(arm)", "j.id", "b2",
                "GetFullLocalLabel(B_Ground)", "i_or_j", "rm.id"},
               LabelOf("o"),
               LabelOf("o")})},
      {Output("o", 5, "VEL", "ENTITY", onJoint),
       Joined({{"type", "subtype", "ent_type", "joint_ref", "i_or_j", "rm.id"},
               EndsOf("a"),
               EntityOf("a"),
               LabelOf("o")})},
      {Output("o", 5, "ACCL", "ENTITY", onBody),
       Joined({{"type", "subtype", "ent_type", "body_ref", "i_or_j", "rm.id", "cm.id", "j.id",
                "GetFullLocalLabel(arm)", "b2", "GetFullLocalLabel(B_Ground)"},
               EntityOf("arm"),
               LabelOf("o"),
               LabelOf("o")})},
      {SetOf("o", "DISP", "JOINTS"),
       Joined({{"type", "subtype", "entset_type", "rm.id", "GetVarname(a)"},
               EndsOf("a"),
               EntityOf("a"),
               LabelOf("o")})},
      {SetOf("o", "DISP", "BODIES"),
       Joined({{"type", "subtype", "entset_type", "rm.id", "GetVarname(B_Ground)",
                "GetVarname(arm)", "cm.id", "Global_Frame.id", "GetFullLocalLabel(arm)"},
               EntityOf("arm"),
               LabelOf("o")})},
      {SetOf("o", "FORCE", "BODIES"),
       Joined({{"type", "subtype", "entset_type", "rm.id", "GetVarname(B_Ground)",
                "GetVarname(arm)", "b1", "b2", "use_predefref", "rm.id"},
               EndsOf("a"),
               EntityOf("a"),
               LabelOf("o")})},
      {BodyForces(R"("predef_ref": "LOCAL")"),
       Joined({bodyForces, EndsOf("a"), EntityOf("a"), LabelOf("o")})},
      {BodyForces(R"("predef_ref": "LPRF")"),
       Joined({bodyForces,
               {"GetVarname(arm)", "uselprf", "GetVarname(arm)", "usecm", "cm.id"},
               EndsOf("a"),
               EntityOf("a"),
               LabelOf("o")})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Reads({ArmOnGround(), Joint("a", 31, "BallJoint", "mi", "mj"), c.output}).classifying,
              c.asked)
        << c.output;
  }
}

// The forces on a body come last, but are taken in their place.
TEST_F(Outputs, AreClassifiedInTheOrderOfTheModel) {
  EXPECT_EQ(Reads({ArmOnGround(), Joint("a", 31, "BallJoint", "mi", "mj"),
                   BodyForces(R"("predef_ref": "GLOBAL")"), Output("p", 6, "EXPR", "")})
                .classifying,
            Joined({{"type", "subtype", "ent_type", "body_ref", "b1", "b2", "use_predefref",
                     "GetVarname(o)", "predef_ref", "Global_Frame.id"},
                    EndsOf("a"),
                    EntityOf("a"),
                    LabelOf("o"),
                    {"type"}}));
}

// Its names, then the id that it takes, then its quantity.
TEST_F(Outputs, AreSentAskingTheHostForTheirIdAfterTheirNames) {
  const Lines names = {"GetFullLocalVarname(o)", "GetFullLocalLabel(o)"};
  const auto sent = [&names](const Lines& ids) {
    Lines asked;
    for (const std::string& id : ids) {
      asked.insert(asked.end(), names.begin(), names.end());
      asked.push_back(id);
      asked.push_back("type");
    }
    return asked;
  };
  const JsonMembers model = {ArmOnGround(), Joint("a", 31, "BallJoint", "mi", "mj"),
                             Joint("b", 32, "BallJoint", "mj", "mi")};
  const auto with = [&model](const std::string& output) {
    JsonMembers members = model;
    members.push_back(output);
    return members;
  };
  EXPECT_EQ(Reads(with(Output("o", 5, "DISP", "TWO_POINTS",
                              Between("mi", "mj") + R"(, "i_or_j": "BOTH_MARKERS")")))
                .sending,
            sent({"id", "id2"}));
  EXPECT_EQ(Reads(with(BodyForces(R"("idstring": [100])"))).sending,
            Joined({sent({"idstring"}), names, {"idstring", "id", "type"}}));
  // The output's own id, for the log, after each request of a set.
  EXPECT_EQ(Reads(with(SetOf("o", "VEL", "JOINTS"))).sending,
            Joined({names, {"type", "id"}, names, {"type", "id"}}));
}

TEST_F(Outputs, OfExpressionsAndUserRoutinesAskForTheirIdBeforeTheirNames) {
  Load({Output("e", 5, "EXPR", ""), Output("u", 6, "USER", "")});
  using Sender = void (*)(ModelTraversal&, int, int, pksIObject&);
  const std::pair<Sender, std::string_view> senders[] = {{EmitExpressionRequest, "e"},
                                                         {EmitUserSubRequest, "u"}};
  for (const auto& [send, name] : senders) {
    const Lines asked = AskedForBy(send, name);
    ASSERT_GE(asked.size(), 3);
    EXPECT_THAT(Lines(asked.begin(), asked.begin() + 3),
                ElementsAre("id", Concat("GetFullLocalVarname(", name, ')'),
                            Concat("GetFullLocalLabel(", name, ')')));
  }
}

}  // namespace
}  // namespace pks2inp
