/*
 * Runs the numbering over small JSON models and checks both what a run stores and what the
 * exported evaluation and validation functions return when called alone. The static builders write
 * the model text, Number loads it and does the run, and Values or TextFrom reads the results back.
 * g_activeIdNumGenerator is null again once Number returns, so exports called after it show their
 * behavior outside a run. The later tests make host calls fail one by one, count them, and go
 * through the host program and a whole translation.
 */
#include "access/objects.h"
#include "tests/numbering/numbering_test.h"
#include "tests/support/translation_test.h"

namespace pks2inp {
namespace {

class NumberingExports : public NumberingTest {
 protected:
  static std::string Graphic(std::string_view name, std::string_view kind,
                             const std::string& members = "") {
    return Entity(name, "Graphic",
                  {Concat(R"("idstring": null, "body": "@b", "type": ")", kind, '"'), members});
  }

  // The null id2 and idstring are left for the run to compute. An empty members string gives an
  // output that refers to no body.
  static std::string ForceOutput(std::string_view name, std::string_view entityType,
                                 const std::string& members) {
    return Entity(name, "Output",
                  {R"("id2": null, "idstring": null, "type": "FORCE", "subtype": "ENTITY")",
                   Concat(R"("ent_type": ")", entityType, '"'), members});
  }

  // Three force elements act on b, and none on c.
  static JsonMembers OutputModel() {
    return {Entity("b", "Body", {R"("idstring": null)"}),
            Entity("c", "Body"),
            Object("j", "Joint", {R"("b1": "@b", "b2": "@b")"}),
            Object("f", "Force", {R"("b2": "@b")", kInactive}),
            Object("gear", "Gear", {R"("b1": "@b")"}),
            Object("s", "System", {Object("k", "Bush", {R"("b1": "@b")"})}),
            ForceOutput("onB", "BODY", R"("body_ref": "@b")"),
            ForceOutput("onC", "BODY", R"("body_ref": "@c")"),
            ForceOutput("onNone", "BODY", ""),
            ForceOutput("onJoint", "JOINT", R"("body_ref": "@b")")};
  }

  Handle<pksIDataMember> Member(std::string_view path) { return Get(path).As<pksIDataMember>(); }

  // The text starts as "unset", so an export that writes nothing cannot pass for one that writes
  // an empty string.
  std::string TextFrom(decltype(EvaluateIdString)& evaluate, std::string_view path) {
    std::string text = "unset";
    evaluate(Member(path).Get(), &text);
    return text;
  }
};

// The gaps between the IDs show how many each graphic reserves: 20 for the sphere (90001 to
// 90020), 1 for a plain cylinder, 2 with one cap, 3 with both, 7 for the tire. The tube takes 3,
// one for each stretch between pt0 and pt3; pt5 does not count because pt4 is missing. The sides
// of the pair take their type and caps from the pair. The avoid range over 90000 to 90100 has no
// effect on this pool, and the box loses its own 5 to 90000.
TEST_F(NumberingExports, GraphicsTakeConsecutiveIdsFromTheirOwnPool) {
  const JsonMembers model = {
      Entity("b", "Body"),
      Entity("beam", "PolyBeam", {R"("pt0": {}, "pt1": {}, "pt2": {}, "pt3": {}, "pt5": {})"}),
      Avoid("Id", "Graphic", 90000, 90100),
      Graphic("ball", "Sphere"),
      Graphic("plain", "Cylinder"),
      Graphic("end", "Cylinder", R"("cap_flag": "CAPEND")"),
      Object("p", "GraphicPair",
             {R"("type": "Cylinder", "cap_flag": "CAPBOTH")", Graphic("l", ""), Graphic("r", "")}),
      Graphic("tire", "Tire"),
      Graphic("tube", "Tube", R"("itype": "POLYBEAM", "pbeam": "@beam")"),
      Fixed("box", "Graphic", "0", "5", {R"("type": "Box", "body": "@b")"})};
  Number(model, "lib/brask_writer2.dll");
  // The box comes first, since computed IDs wait for the one that the user has set.
  EXPECT_EQ(Values("id", "ball plain end p.l p.r tire tube box"),
            "90001 90021 90022 90024 90027 90030 90037 90000");
  EXPECT_EQ(Values("idstring", "plain end tube"), "90021 90022,90023 90037,90038,90039");

  // With this writer a capped cylinder takes a single ID, so end, p.l and p.r follow each other
  // directly. The dot in the folder name and the other extension must not hide the writer's name.
  // Called outside the run, the export lists three IDs from 90024 on again, by the caps alone.
  Number(model, "C:\\lib.d\\brask_writer.so");
  EXPECT_EQ(Values("idstring", "end p.l p.r"), "90022 90023 90024");
  EXPECT_EQ(TextFrom(EvaluateGraphicIdString, "p.r.idstring"), "90024,90025,90026");
}

// Four elements name b, and the joint does so at both ends, yet the list has three IDs, so it is
// not simply one per reference. It counts up from the output's own ID, 301001. The two pool IDs
// that onB has drawn are 70000000 and 70000001, which is why onJoint gets 70000002 as its second
// ID.
TEST_F(NumberingExports, ABodyForceOutputListsAnIdForEachForceElementAndHasNoSecondId) {
  Number(OutputModel());
  // The lists of onB and onC overlap, and onB has drawn two pool IDs that it does not list.
  EXPECT_EQ(Values("idstring", "onB onC onNone onJoint b"),
            "301001,301002,301003 301002 0 301004 301001");
  EXPECT_EQ(Values("id2", "onB onC onNone onJoint"), "0 0 0 70000002");
  EXPECT_EQ(TextFrom(EvaluateOutputIdString, "onB.idstring"), "301001,301002,301003");
}

TEST_F(NumberingExports, AListStartsAtAnIdThatNoIntHolds) {
  JsonMembers model = OutputModel();
  // Number 1 gives 3000000001, which is above 2147483647 but still fits 32 unsigned bits. Building
  // the list with a signed int would break it.
  model.push_back(Scheme("Output", "300000000E"));
  Number(model);
  EXPECT_EQ(Values("idstring", "onB"), "3000000001,3000000002,3000000003");
}

TEST_F(NumberingExports, OutsideARunValuesAreOnlyConverted) {
  Number({Entity("o", "Output"), Object("bare", "Graphic", {R"("idstring": null)"})});
  const Handle<pksIDataMember> id = Member("o.id");
  EXPECT_EQ(EvaluateNumberDataMember(Member("o.num").Get()), 0);
  EXPECT_EQ(EvaluateIdDataMember(id.Get()), 0);
  EXPECT_EQ(EvaluateOutputId2DataMember(id.Get()), 0);

  // Validation drops the fraction and wraps to 32 unsigned bits: 12.9 becomes 12, -1 becomes
  // 4294967295, and 4294967301, which is 2^32 + 5, becomes 5. The first three are changed in
  // place, while the second ID of an output stays 12.9.
  std::array values = {12.9, -1.0, 4294967301.0, 12.9};
  EXPECT_EQ(ValidateIdDataMember(id.Get(), &values[0]), 12);
  EXPECT_EQ(ValidateNumberDataMember(id.Get(), &values[1]), 4294967295);
  ValidateOutputIdDataMember(id.Get(), &values[2]);
  ValidateOutputId2DataMember(id.Get(), &values[3]);
  EXPECT_THAT(values, testing::ElementsAre(12, 4294967295, 5, 12.9));

  EXPECT_EQ(TextFrom(EvaluateIdString, "bare.idstring"), "0");
  EXPECT_EQ(TextFrom(EvaluateOutputIdString, "bare.idstring"), "0");
  EXPECT_EQ(TextFrom(EvaluateGraphicIdString, "bare.idstring"), "");
}

TEST_F(NumberingExports, ARunLeavesNothingBehindWhicheverHostCallFails) {
  WriteFile("pks2inp.dqv", "Gadget");
  JsonMembers model = OutputModel();
  model.insert(model.end(),
               {Graphic("g", "Cylinder"), Avoid("Num", "Body", 1, 1), Scheme("Motion", "1BPm"),
                Entity("m", "Motion", {R"("jt": "@j")"}),
                Object("p", "MarkerPair", {Entity("l", "Marker"), Entity("r", "Marker")})});
  standin::Host& host = standin::TheHost();
  Number(model);
  // The undisturbed run gives the number of host calls, and then each of them fails in turn. The
  // counter goes back to 0 before a run so that failingCall counts from its start. Whatever the
  // call, the generator must be unset, no iteration may stay open, and one live handle may remain.
  for (std::int64_t call = 1, calls = host.calls; call <= calls; ++call) {
    host.calls = 0;
    host.failingCall = call;
    RunNumbering(*hostModel);
    ASSERT_EQ(g_activeIdNumGenerator, nullptr) << call;
    ASSERT_EQ(host.liveHandles, 1) << call;
    ASSERT_EQ(host.openIterations, 0) << call;
  }
  EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(NumberingExports, HostCallsGrowInProportionToTheModel) {
  const auto callsFor = [&](int bodies) {
    JsonMembers model;
    for (int i = 0; i < bodies; ++i) {
      model.insert(model.end(),
                   {Entity(Concat('b', i), "Body"),
                    Entity(Concat('j', i), "Joint", {Concat(R"("b1": "@b)", i, '"')}),
                    ForceOutput(Concat('o', i), "BODY", Concat(R"("body_ref": "@b)", i, '"'))});
    }
    standin::TheHost().calls = 0;
    Number(model);
    return standin::TheHost().calls;
  };
  // A fixed cost plus a cost per body passes: a + 300b is at most 10a + 300b. A cost that grows
  // with the square would not, since 300 * 300 is 100 times 30 * 30.
  EXPECT_LE(callsFor(300), 10 * callsFor(30));
}

// The member "idle" begins like a numbering member but is not printed. The body keeps its 4, and
// its ID 302004 is 3 for single, 02 for the system and 004 for the body.
TEST_F(NumberingExports, PksHostPrintsEveryNumberingMember) {
  WriteFile("m.json", R"({"num": null, "sys": {"$type": "System", "num": null,
      "body": {"$type": "Body", "num": 4, "id": null, "idstring": null, "idle": 1}}})");
  const HostRun run = RunPksHost("number m.json");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "num 1\nsys.num 2\nsys.body.num 4\nsys.body.id 302004\nsys.body.idstring 302004\n");
}

using NumberedExample = TranslationTest;

TEST_F(NumberedExample, GoesFromComputedIdsToADeck) {
  TranslateExample("numbered_flaps.json");
  // The right hinge joins the bar (single, system 2, body 1) and a flap (right, system 3, body 1).
  EXPECT_THAT(deck,
              HasLines({" JOIN, REVOLUTE", R"("REV_JT/3_PART/302001", "REV_JT/3_PART/203001")"}));
  EXPECT_THAT(deck, HasLines({R"(*NODE, NSET="PART/103001_CG_ORIGIN")",
                              "     9000006,       -200.,       -200.,          0."}));
}

}  // namespace
}  // namespace pks2inp
