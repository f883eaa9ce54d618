/*
 * Sends one flexible body, arm, in the forms the sender knows and compares the recorded calls. The
 * writer's answer to QueryFlexBodyFormat picks between the Abaqus and the native form, and in the
 * Abaqus form the input type picks between a substructure and a mesh. Mass properties come from
 * the flex child, but names and initial velocities come from the body itself. The last test checks
 * the order of host reads for each form.
 */
#include "senders/core/flex_bodies.h"

#include "access/objects.h"
#include "senders/core/bodies.h"
#include "tests/support/translation_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class FlexBodySender : public TraversalTest {
 protected:
  // What the sender asks the host for when it is handed the body arm, once that is collected.
  Lines AskedForArm() {
    const ObjectHandle arm = Get("arm");
    const Handle<qzISession> session = HostSession();
    ModelTraversal traversal(writer.Api(), session.Get(), *root);
    CollectBody(traversal, 0, 1, *arm);
    // Collecting the body reads members too, so recording begins after it. The sender is handed
    // the records of the same traversal.
    const AskedFor asked;
    EmitFlexBody(traversal, 0, 1, *arm, traversal.flexBodyRecords);
    return asked.heard;
  }
};

// Its frame marker, which it does not use, has the id 22.
std::string Arm(std::string_view moreOfFlex) {
  // The body's own mass and Ixx are 99 so that they stand out if they are sent in place of those
  // in flex. The nodes are rows of id, x, y and z: 5, 6 and 9. The argument lands inside flex, and
  // the brace after it closes flex.
  return Entity(
      "arm", "Body", 2,
      Concat(R"("$label": "Arm", "useflex": true, "mass": 99, "Ixx": 99, "lprf": {"id": 22},
      "vx": 11, "wz": 16, "use_wz": true, "flex": {"$nodes": [5, 1, 2, 3, 6, 0, 0, 0, 9, 4, 5, 6.5],
      "$interface_nodes": [5, 9], "mass": 1, "cm_x": 2, "cm_y": 3, "cm_z": 4, "Ixx": 5, "Iyy": 6,
      "Izz": 7, "Ixy": 8, "Iyz": 9, "Ixz": 10, )",
             moreOfFlex, '}'));
}

const std::string kArm = R"((1, 0, 2, "arm", "Arm", )";
// The mass, centre and inertias 1 to 10 of flex, then the body's six velocities from vx 11 to wz
// 16, then their six flags, of which only use_wz is set.
const std::string kProperties =
    "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0, 0, 0, 16, false, false, false, false, false, true)";
// Only the interface nodes 5 and 9 are sent, as one list of ids and one for each coordinate: x is
// 1 and 4, y is 2 and 5, z is 3 and 6.5. Node 6 is left out.
const std::string kNodes = "[5, 9], [1, 4], [2, 5], [3, 6.5], [0, 0], 0)";

TEST_F(FlexBodySender, ASubstructureIsSentWithItsLibraryAndInterfaceNodes) {
  Traverse({Arm(R"("ABAQUS": {"input_type": "CMS", "z_num": 7, "damping_type": "ALPHA_BETA",
      "alpha": 0.5, "beta": 0.25, "cratio": 0.1, "func_sup": {"global_value": "/lib/arm.sup"}})")});
  // The frame marker's place in SendOffFlexBody is 0 here, and its id 22 goes with the CMS call
  // instead. The file name is z_num, a colon and the path. The cratio of 0.1 is not sent, as the
  // damping type is ALPHA_BETA.
  EXPECT_THAT(
      writer.calls,
      HasLines(
          {"QueryFlexBodyFormat(1, 0, 2)", Concat("SendOffFlexBody", kArm, "0, ", kProperties),
           Concat("SendOffFlexDamping", kArm, "0.5, 0.25)"),
           Concat("SendOffFlexCMSInfo", kArm, R"(22, "", [0], [0], false, [0], [0], [0], false))"),
           Concat("SendOffFlexModalMtxFileName", kArm, R"("7:/lib/arm.sup"))"),
           "SendOffFlexNodeInfo(1, 0, 2, " + kNodes, "EndSendOffBodies()"}));
}

TEST_F(FlexBodySender, AnyOtherInputTypeIsAMeshWithoutMassProperties) {
  Traverse({Arm(R"("ABAQUS": {"func_inp": {"global_value": "/in/arm.inp"}})")});
  // No input type is given, which is enough to choose the mesh. The ten mass properties become
  // zeros after the frame marker 22, but the velocities and their flags stay.
  EXPECT_THAT(
      writer.calls,
      HasLines({Concat("SendOffFlexBody", kArm,
                       "22, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11, 0, 0, 0, 0, 16, false, false, "
                       "false, false, false, true)"),
                Concat("SendOffFEABody", kArm, R"("/in/arm.inp", )", kNodes)}));

  // A body with useflex but no flex child is still sent as a mesh, with an empty path and empty
  // node lists.
  Traverse({Entity("arm", "Body", 2, R"("useflex": true, "Ixx": 1)")});
  EXPECT_THAT(writer.Calls("SendOffFEABody"),
              ElementsAre(EndsWith(R"("", [], [], [], [], [], 0))")));
}

TEST_F(FlexBodySender, TheNativeFormCarriesTheEnabledModesAndTheirDamping) {
  // Damping values are looked up by mode number, counting from 1, for the modes 3, 1, 4, 0. The
  // default list 0.1, 0.2, 0.3 thus gives 0.3, 0.1, 0, 0, and the one-entry vector gives 0.5 for
  // mode 1 alone. CRATIO repeats its value for each mode. An expression or a user function sends
  // an empty list, the flag true and a call of its own.
  const struct {
    const char* settings;
    const char* damping;
    Lines furtherCall;
  } cases[] = {
      {R"("DEFAULT")", "false, [0.3, 0.1, 0, 0]"},
      {R"("CRATIO_VECTOR")", "false, [0, 0.5, 0, 0]"},
      {R"("CRATIO")", "false, [0.02, 0.02, 0.02, 0.02]"},
      {R"("OTHER")", "false, []"},
      {R"("CRATIO_EXPR")", "true, []", {R"(SendOffFlexCRatioExpression(2, "f/9"))"}},
      {R"("USER_FUNCTION")", "true, []", {R"(SendOffFlexUserSubDamping(2, "1,2", "", "DMPSUB"))"}},
      {R"("USER_FUNCTION", "use_local_dll": true, "local_dll": "my.dll", "local_funcname": "F")",
       "true, []",
       {R"(SendOffFlexUserSubDamping(2, "1,2", "my.dll", "F"))"}},
  };
  writer.flexBodyFormat = FlexBodyFormat::NativeModal;
  for (const auto& [settings, damping, furtherCall] : cases) {
    // The settings are spliced in as the value of damping_type, so they must start with a quoted
    // word and may go on with more members. The frequency list belongs to flex, not to the
    // solver's settings.
    Traverse({Arm(Concat(R"("mode_frequency_list": [10, 20, 30], "Varnost": {"anim_scale": 4,
        "func_zfx": {"global_value": "/arm.zfx"}, "enabled_mode_list": [3, 1, 4, 0],
        "default_damping_list": [0.1, 0.2, 0.3], "cratio_vector": [0.5], "cratio": 0.02,
        "cratio_expr": "f/9", "damping_usr_sub": "1,2", "inc_geom_non_lin": true, "damping_type": )",
                         settings, '}'))});
    // Frequencies follow the same lookup: mode 3 gives 30 and mode 1 gives 10, while 4 lies past
    // the end of the list and 0 before its start, so both give 0.
    Lines expected = {
        Concat("SendOffFlexBody", kArm, "22, ", kProperties),
        Concat("SendOffFlexCMSInfo", kArm, R"(22, "/arm.zfx", [3, 1, 4, 0], [30, 10, 0, 0], )",
               damping, ", [], [], true)")};
    expected.insert(expected.end(), furtherCall.begin(), furtherCall.end());
    expected.emplace_back("SendOffFlexAnimScale(2, 4)");
    // The whole list is compared, so a SendOffFlexNodeInfo call in the native form would fail
    // here.
    EXPECT_EQ(writer.Calls("SendOffFlex"), expected);
  }
}

TEST_F(FlexBodySender, AnUnknownFormatGetsNothing) {
  // A value that matches neither form. The traversal goes on to EndSendOffBodies with no call for
  // the arm.
  writer.flexBodyFormat = static_cast<FlexBodyFormat>(2);
  Traverse({Arm(R"("ABAQUS": {"input_type": "CMS"})")});
  EXPECT_THAT(writer.calls, HasLines({"QueryFlexBodyFormat(1, 0, 2)", "EndSendOffBodies()"}));
}

// Every form first asks for the mass properties and the initial velocities, then for what it
// carries. The native form asks for the damping's text or expression with the other damping values,
// before the nonlinearity, and for the damping routine's library last.
TEST_F(FlexBodySender, AsksForTheMassPropertiesFirstThenForWhatTheFormCarries) {
  // These reads are expected in all cases, even for the mesh, which sends zeros for the mass
  // properties, and for the unknown format, which sends nothing.
  Lines properties = {"GetFullLocalLabel(arm)",
                      "mass",
                      "cm_x",
                      "cm_y",
                      "cm_z",
                      "Ixx",
                      "Iyy",
                      "Izz",
                      "Ixy",
                      "Iyz",
                      "Ixz"};
  // The prefix is the outer loop because all six velocities are read before the first of their
  // flags.
  for (const char* prefix : {"", "use_"}) {
    for (const char* velocity : {"vx", "vy", "vz", "wx", "wy", "wz"}) {
      properties.push_back(Concat(prefix, velocity));
    }
  }
  const struct {
    FlexBodyFormat format;
    const char* settings;
    Lines then;
  } cases[] = {
      {FlexBodyFormat::Abaqus,
       R"("ABAQUS": {"input_type": "CMS", "damping_type": "ALPHA_BETA"})",
       {"ABAQUS.input_type", "ABAQUS", "damping_type", "alpha", "beta", "z_num",
        "func_sup.global_value"}},
      {FlexBodyFormat::Abaqus,
       R"("ABAQUS": {"input_type": "FEA"})",
       {"ABAQUS.input_type", "ABAQUS.func_inp.global_value"}},
      {FlexBodyFormat::NativeModal,
       R"("Varnost": {"damping_type": "USER_FUNCTION", "use_local_dll": true})",
       {"Varnost", "func_zfx.global_value", "enabled_mode_list", "mode_frequency_list",
        "damping_type", "damping_usr_sub", "inc_geom_non_lin", "use_local_dll", "local_dll",
        "local_funcname", "anim_scale"}},
      {FlexBodyFormat::NativeModal,
       R"("Varnost": {"damping_type": "CRATIO_EXPR"})",
       {"Varnost", "func_zfx.global_value", "enabled_mode_list", "mode_frequency_list",
        "damping_type", "cratio_expr", "inc_geom_non_lin", "anim_scale"}},
      {static_cast<FlexBodyFormat>(2), R"("ABAQUS": {"input_type": "CMS"})", {}},
  };
  for (const auto& c : cases) {
    Load({Arm(c.settings)});
    // The format has to be set before AskedForArm runs the sender, which chooses its further reads
    // by it.
    writer.flexBodyFormat = c.format;
    Lines expected = properties;
    expected.insert(expected.end(), c.then.begin(), c.then.end());
    EXPECT_EQ(AskedForArm(), expected) << c.settings;
  }
}

}  // namespace
}  // namespace pks2inp
