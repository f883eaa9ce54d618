/*
 * Checks the walk over a whole model: the order of the calls that frame it, the settings it reads,
 * the data sets sent ahead of it, and the release of host handles. Most tests compare the calls
 * recorded by the fixture's writer or the names asked of the host. The last one runs the traversal
 * with its own writer, which samples the number of live handles at each call.
 */
#include "traversal/traverse_model.h"

#include "access/objects.h"
#include "api/null_writer.h"
#include "tests/support/translation_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::Contains;
using testing::ElementsAre;

using Driver = TraversalTest;

// Notes how many host handles are alive as the bodies and joints arrive, and at the two ends.
class LiveHandleCounter : public NullWriter {
 public:
  // The first call of a walk and EndSendOffModelData the last, so these two samples enclose all
  // the handles that the walk takes in between.
  void SetLogStream(LogStreamGetter) override { atStart = Live(); }
  void SendOffRigidBody(ListPrefix, const EntityTriple&, bool, const BodyMarkers&, double,
                        const Inertia&, const InitialVelocities&, int) override {
    atBodies.push_back(Live());
  }
  void SendOffRevoluteJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                            TreeCode) override {
    atJoints.push_back(Live());
  }
  void EndSendOffModelData() override { atEnd = Live(); }

  int atStart = 0;
  std::vector<int> atBodies;
  std::vector<int> atJoints;
  int atEnd = 0;

 private:
  static int Live() { return standin::TheHost().liveHandles; }
};

// This is the full sequence for a model with no members, and it shows the defaults: an end time of
// 1, 100 steps, empty file names and units, and gravity off with zero components.
TEST_F(Driver, AnEmptyModelGetsTheFrameAlone) {
  Traverse({});
  EXPECT_THAT(writer.calls,
              ElementsAre("SetLogStream()", R"(BeginSendOffModelData("", ""))",
                          R"(SendOffApiVersion("10.0"))", "SendOffSimulationEndTime(1)",
                          "SendOffSimulationSteps(100)", "QueryWriterKind()", "QuerySpanningTree()",
                          R"(SendOffModelUnits("", "", "", ""))", "SendOffGravity(false, 0, 0, 0)",
                          "EndSendOffBodies()", "BeginSendOffJoints()", "QueryMetaFile()",
                          "EndSendOffModelData()"));
  EXPECT_THAT(
      log, ElementsAre(
               " Sending off 1 API version string [QZVERSION_10.0build60_May 11 2009_20:32:37]"));
}

// The index 2 selects _info_2, so car.inp is sent and other.xml is not. Gravity that is switched
// off still sends its components, -9.81 as given and 0 for the two that are absent.
TEST_F(Driver, ReadsTheSettingsOfTheCurrentSolver) {
  Traverse(
      {R"("SolverMode": {"current_index": 2, "_info_0": {"solver_filename": {"value": "other.xml"}},
                              "_info_2": {"solver_filename": {"value": "car.inp"}}},
      "PKS_Filename": {"value": "car.pks"},
      "DS_Gravity": {"op_gravity": {"value": "Off"}, "jgrav": {"value": -9.81}},
      "DS_Varnost_Simopts": {"use_init_pos_tzl": {"value": true}, "init_pos_tzl": {"value": "a.tzl"}})",
       Units("F", "L", "M", "T")});
  EXPECT_THAT(writer.calls, Contains(R"(BeginSendOffModelData("car.pks", "car.inp"))"));
  EXPECT_THAT(writer.calls, HasLines({R"(SendOffModelUnits("F", "L", "M", "T"))",
                                      "SendOffGravity(false, 0, -9.81, 0)"}));
  EXPECT_THAT(writer.calls,
              HasLines({R"(SendOffInitialPositionFile("a.tzl"))", "QueryMetaFile()"}));
}

// The files before the data sets; the units from force to time, and gravity's switch before its
// components.
TEST_F(Driver, AsksForTheSettingsInTheirOrder) {
  // Has to exist before the traversal starts in order to hear what it asks for.
  const AskedFor asked;
  Traverse({SolverMode("ABAQUS"), R"("PKS_Filename": {"value": "car.pks"})",
            Units("F", "L", "M", "T"), R"("DS_Gravity": {"op_gravity": {"value": "On"}})",
            R"("opts": {"$type": "DataSet", "n": {"$type": "IntegerData", "value": 5}})"});
  const auto model = std::ranges::find(asked.heard, "PKS_Filename.value");
  const auto dataSet = std::ranges::find_if(
      asked.heard, [](const std::string& heard) { return heard.ends_with("(opts)"); });
  // If the data set were never asked for, dataSet would be the end of the list and the comparison
  // below would pass without proving anything.
  ASSERT_NE(dataSet, asked.heard.end());
  EXPECT_LT(model, dataSet);
  EXPECT_THAT(asked.heard, HasLines({"SolverMode", "current_index", "_info_0.solver_filename.value",
                                     "PKS_Filename.value"}));
  EXPECT_THAT(
      asked.heard,
      HasLines({"DS_Units", "op_force.value", "op_length.value", "op_mass.value", "op_time.value",
                "DS_Gravity", "op_gravity.value", "igrav.value", "jgrav.value", "kgrav.value"}));
}

// The number after each member name is its kind: 0 integer, 1 boolean, 2 real, 3 string, and 4 for
// both an option and a file name. The marker is no data and is skipped, and the string without a
// value is sent empty. The set at the root comes before the nested one although the text lists the
// system first, and a set without a label repeats its name.
TEST_F(Driver, DatasetsComeFirstWithTheirTypedMembers) {
  Traverse({R"("sys": {"$type": "System", "empty": {"$type": "DataSet", "$label": "Empty"}},
      "opts": {"$type": "SimoptsDS", "n": {"$type": "IntegerData", "value": 5}, "b": {"$type": "BooleanData", "value": true},
               "t": {"$type": "RealData", "value": 0.1}, "other": {"$type": "Marker"}, "s": {"$type": "StringData"},
               "o": {"$type": "OptionData", "value": "On"}, "f": {"$type": "FileNameData", "value": "a"}})"});
  EXPECT_THAT(
      writer.calls,
      HasLines(
          {"SetLogStream()",
           R"(SendOffDataSet(2, 0, -1, "opts", "opts", ["n", 0, 5, "b", 1, true, "t", 2, 0.1, "s", 3, "", "o", 4, "On", "f", 4, "a"]))",
           R"(SendOffDataSet(2, 1, -1, "empty", "Empty", []))",
           R"(BeginSendOffModelData("", ""))"}));
}

TEST_F(Driver, AGraphicsTemplateIsASolverCommand) {
  Traverse({Entity("t", "Template", 1, R"("type": "GRAPHICS", "text": "x")")});
  EXPECT_THAT(writer.calls, Contains(R"(SendOffTemplate(1, 0, "SOLVER_COMMAND", "x"))"));
}

// If a handle is released as soon as its sender returns, each body or joint of the same list finds
// one handle fewer alive than the one before. A handle kept until the end of the list would leave
// the samples equal.
TEST_F(Driver, ReleasesEachListedHandleOnceItsSenderHasReturned) {
  JsonMembers model = {
      Ground(),
      Body("a", 2),
      Body("b", 3),
      Body("c", 4),
      Joint("ja", 5, "RevJoint", "a.cm", "Global_Frame"),
      Joint("jb", 6, "RevJoint", "b.cm", "a.cm"),
      Joint("jc", 7, "RevJoint", "c.cm", "b.cm"),
      Entity("g", "Graphic", 8, R"("type": "Cylinder", "body": "@a", "r1": 1, "r2": 1)"),
      Curve("crv", 9, "0, 1", "0, 1")};
  // A joint of each kind on curves and surfaces, which goes as an advanced joint.
  int id = 10;
  // The counter samples revolute joints only, so these five add nothing to atJoints and bear on
  // the final balance alone.
  for (const char* type : {"PointToCurveJoint", "CurveToCurveJoint", "PointToSurfaceJoint",
                           "CurveToSurfaceJoint", "SurfaceToSurfaceJoint"}) {
    model.push_back(Joint(Concat("never", id), id, type, "c.cm", "b.cm"));
    ++id;
  }
  Load(model);
  // The counter takes the place of the fixture's writer, so the model is only loaded above and the
  // traversal is built by hand.
  LiveHandleCounter counter;
  const Handle<qzISession> session = HostSession();
  ModelTraversal traversal(counter, session.Get(), *root);
  TraverseModel(traversal);
  // The ground goes first.
  const int atGround = counter.atBodies.at(0);
  EXPECT_THAT(counter.atBodies, ElementsAre(atGround, atGround - 1, atGround - 2, atGround - 3));
  const int atFirstJoint = counter.atJoints.at(0);
  EXPECT_THAT(counter.atJoints, ElementsAre(atFirstJoint, atFirstJoint - 1, atFirstJoint - 2));
  // Every listed handle has gone by the end: the graphic's, and that of the joint that goes as an
  // advanced one.
  EXPECT_EQ(counter.atEnd, counter.atStart);
}

}  // namespace
}  // namespace pks2inp
