/*
 * Draws graphics of many types on a few bodies and checks the two kinds of calls that result: the
 * markers made to place them and the shapes that refer to those markers. Draw adds the ground, an
 * arm and a leg with its own frame to a test's members and walks the model; Generated and Shapes
 * then cut the recorded calls down to the parts worth comparing. Later tests call the traversal or
 * the collector directly, to look at the largest graphic id, refused host calls and the order of
 * reads, and one follows the markers into the finished deck.
 */
#include "exports/guarded.h"
#include "senders/peripheral/graphic_collection.h"
#include "tests/support/translation_test.h"
#include "text/text.h"
#include "traversal/traverse_model.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

std::string Graphic(std::string_view name, int id, std::string_view type, std::string_view more) {
  // The type ends in a comma, so more has to hold at least one member.
  return Entity(name, "Graphic", id, Concat(R"("type": ")", type, "\", ", more));
}

// The graphic g (id 50, label G) on the arm.
std::string OnArm(std::string_view type, std::string_view more) {
  return Graphic("g", 50, type, Concat(R"("$label": "G", "body": "@arm", )", more));
}

// The body leg (id 3), whose own frame is at x = 10 and turned by a right angle about z.
const std::string kLeg = Body("leg", 3, R"("uselprf": true, "lprf_origin": {"x": 10},
    "lprf": {"$type": "Marker", "id": 31, "body": "@leg", "origin": {"x": 10},
             "xaxis": {"y": 1}, "yaxis": {"x": -1}, "zaxis": {"z": 1}})");

// Two usable segments: from pt0 to pt1 on the arm, 2 long along z, and from pt1 to pt2 on the leg,
// 5 long along y. There is no body2, so body3 lies behind a gap.
const std::string kPolyBeam = R"("pb": {"$type": "PolyBeam", "OD": 4,
    "pt0": {"z": 1}, "pt1": {"z": 3}, "pt2": {"y": 5, "z": 3}, "pt3": {}, "pt4": {},
    "body0": "@arm", "body1": "@leg", "body3": "@arm"})";

// The x, y and z axes of an unturned marker, in the order in which a marker call lists them.
const std::string kGlobalAxes = "1, 0, 0, 0, 1, 0, 0, 0, 1";

class Graphics : public TraversalTest {
 protected:
  void Draw(JsonMembers members) {
    // The bodies go in front, so a test gets the arm as body 2 and the leg as body 3 without
    // naming them.
    members.insert(members.begin(), {ArmOnGround(), kLeg});
    Traverse(members);
  }

  // Of each generated marker: id, varname, label, body, attach kind, node, origin and three axes.
  Lines Generated() const {
    Lines markers;
    for (std::string call : writer.Calls("SendOffMarker")) {
      // A made marker is known by a label that ends in Marker, or by an empty varname and label;
      // the markers of the model itself are passed over.
      if (call.find("Marker\", ") == call.npos && call.find("\"\", ") == call.npos) continue;
      // The closing bracket becomes a comma so that the last number also ends in one and the
      // search for "-0," finds it. The sign of a zero depends on the arithmetic and would
      // otherwise upset a comparison of texts.
      call.back() = ',';
      while (call.find("-0,") != call.npos) call.erase(call.find("-0,"), 1);
      call.pop_back();
      // Cuts off the operation's name with its first two arguments, so that the line begins with
      // the marker's id.
      markers.push_back(call.substr(call.find(", ", call.find(", ") + 1) + 2));
    }
    return markers;
  }

  Lines Shapes() const {
    Lines shapes;
    for (const std::string& call : writer.Calls("SendOff")) {
      // Seven characters are the length of SendOff, so SendOffSphereGraphic(...) is listed as
      // SphereGraphic(...).
      if (call.find("Graphic(") != call.npos) shapes.push_back(call.substr(7));
    }
    return shapes;
  }
};

// The first cylinder takes id 60 from its idstring and moves 0.5 along its axis, from x = 1 to
// 1.5; autolen replaces length just where useautolen is set. The sphere keeps id 50 and sends
// twice its radius. A FACE box is centred between its two origins, at y = 2, with their distance 4
// in place of lengthz. The box without an itype stays at its origin and takes the diagonal of (3,
// 4), which is 5, as its third length.
TEST_F(Graphics, ASolidIsPlacedByOneMarker) {
  const std::string centre = R"("g_center_marker", "G - Center Marker", 2, 0, 0, )";
  const std::string box = R"("lengthx": 7, "lengthy": 8, "lengthz": 9, "origin": {"x": 1}, )";
  const struct {
    const char* type;
    std::string members;
    std::string marker;
    const char* shape;
  } cases[] = {
      {"Cylinder",
       R"("idstring": "60,61", "origin": {"x": 1, "y": 2, "z": 3}, "align_vec1": {"x": 2},
          "offset": 0.5, "r1": 10, "r2": 20, "length": 100, "autolen": 55, "cap_flag": "CAPEND")",
       centre + "1.5, 2, 3, 0, 0, -1, 0, 1, 0, 1, 0, 0",
       "CylinderGraphic(60, 2, 90000000, 20, 10, 100, 2, 3, false)"},
      {"cylinder",
       R"("origin": {"z": 3}, "align_meth1": "POINT", "align_pt1": {"z": 1}, "offset": 1e-9,
          "useautolen": true, "autolen": 55, "length": 100, "cap_flag": "CAPBOTH",
          "is_material_inside": true)",
       centre + "0, 0, 3, -1, 0, 0, 0, 1, 0, 0, 0, -1",
       "CylinderGraphic(50, 2, 90000000, 0, 0, 55, 1, 3, true)"},
      {"Sphere", R"("idstring": "7,8", "origin": {"y": 4}, "radius": 5)",
       centre + "0, 4, 0, " + kGlobalAxes, "SphereGraphic(50, 2, 90000000, 10, 10, 10, 3, false)"},
      {"Box", box + R"("itype": "CENTER", "ornt_dir1": "X", "align_vec1": {"y": 2},
          "ornt_dir2": "Y", "align_meth2": "POINT", "align_pt2": {"x": 1, "z": 5})",
       centre + "1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0",
       "CenterBoxGraphic(50, 2, 90000000, 7, 8, 9, false)"},
      {"Box", box + R"("itype": "FACE", "origin2": {"x": 1, "y": 4}, "ornt_dir2": "X",
          "align_vec2": {"x": 1})",
       centre + "1, 2, 0, 1, 0, 0, 0, 0, -1, 0, 1, 0",
       "CenterBoxGraphic(50, 2, 90000000, 7, 8, 4, false)"},
      // An empty letter names z, here for the second time.
      {"Box", box + R"("itype": "CORNER", "ornt_dir1": "Z", "align_vec1": {"x": 1})",
       R"("g_corner_marker", "G - Corner Marker", 2, 0, 0, 1, 0, 0, )" + kGlobalAxes,
       "CornerBoxGraphic(50, 2, 90000000, 7, 8, 9, false)"},
      {"Box", box + R"("origin2": {"x": 4, "y": 4}, "is_material_inside": true)",
       R"("", "", 2, 0, 0, 1, 0, 0, )" + kGlobalAxes,
       "CornerBoxGraphic(50, 2, 90000000, 7, 8, 5, true)"},
  };
  for (const auto& c : cases) {
    // Each round draws a new model, so the one marker it needs has the id 90000000 again.
    Draw({OnArm(c.type, c.members)});
    EXPECT_THAT(Generated(), ElementsAre("90000000, " + c.marker)) << c.members;
    EXPECT_THAT(Shapes(), ElementsAre(c.shape));
  }
}

// The radii, the offset, the cap and useautolen come from the pair, the origin, the body and
// autolen from the side. The offset of 3 runs along z because no axis is given. The number after
// the body is the attach kind: 2 for dot, which has nothing but an id, and 1 for the flexible
// shell.
TEST_F(Graphics, ASideTakesItsShapeFromThePairAndItsPlaceFromItself) {
  Draw({R"("dot": {"$type": "Body", "id": 4}, "shell": {"$type": "Body", "id": 5, "useflex": true},
      "g": {"$type": "GraphicPair", "type": "Cylinder", "r1": 1, "r2": 2, "offset": 3,
            "useautolen": true, "cap_flag": "CAPBEGIN",
            "l": {"$type": "Graphic", "id": 50, "body": "@dot", "autolen": 6, "origin": {"y": -1}},
            "r": {"$type": "Graphic", "id": 51, "body": "@shell", "autolen": 7}})"});
  EXPECT_THAT(
      Generated(),
      ElementsAre(
          StartsWith(R"(90000000, "l_center_marker", "l - Center Marker", 4, 2, 0, 0, -1, 3,)"),
          StartsWith(R"(90000001, "r_center_marker", "r - Center Marker", 5, 1, 0, 0, 0, 3,)")));
  EXPECT_THAT(Shapes(), ElementsAre("CylinderGraphic(50, 4, 90000000, 2, 1, 6, 3, 3, false)",
                                    "CylinderGraphic(51, 5, 90000001, 2, 1, 7, 3, 3, false)"));
}

// Outline a names existing markers up to the gap at marker_2 and so needs no new ones. Point p_2
// of b has no body and is dropped, and c stops where kPolyBeam lacks body2. The points keep their
// global coordinates even on the leg: pt1 is sent as 0, 0, 3.
TEST_F(Graphics, OutlinesNameMarkersOrGetOneForEachPointWithABody) {
  Draw({kPolyBeam,
        Graphic("a", 50, "Outline",
                R"("itype": "MARKER", "marker_0": "@mi", "marker_1": "@mj", "marker_3": "@mi")"),
        Graphic("b", 51, "Outline", R"("itype": "BODYPT", "p_0": {"x": 1}, "p_1": {"x": 2},
                "p_2": {}, "body_0": "@arm", "body_1": "@leg")"),
        Graphic("c", 52, "Outline", R"("itype": "POLYBEAM", "pbeam": "@pb")")});
  EXPECT_THAT(
      Generated(),
      ElementsAre(
          R"(90000000, "b_p_0_body_0_marker", "b - Point 0 Body 0 Marker", 2, 0, 0, 1, 0, 0, )" +
              kGlobalAxes,
          HasSubstr(R"("b_p_1_body_1_marker", "b - Point 1 Body 1 Marker", 3, 0, 0, 2, 0, 0,)"),
          HasSubstr(R"("c_pbeam_pbeam.pt0_pbeam.body0_marker", )"),
          HasSubstr(R"("c - Polybeam Point 1 Body 1 Marker", 3, 0, 0, 0, 0, 3,)")));
  EXPECT_THAT(Shapes(), ElementsAre("OutlineGraphic(50, [21, 11])",
                                    "OutlineGraphic(51, [90000000, 90000001])",
                                    "OutlineGraphic(52, [90000002, 90000003])"));
}

// The first end lies 5e-5 from its marker and keeps id 21; the second lies 2e-4 away and gets a
// marker on the ground, the body of mj. The radius 3 is sent as the diameter 6.
TEST_F(Graphics, ASpringGetsAMarkerOnlyForAnEndAwayFromItsOwn) {
  Draw({Entity("sd", "SpringDamper", 7, Between("mi", "mj")),
        Graphic("s", 50, "Spring", R"("spdp": "@sd", "p1": {"x": 5e-5}, "p2": {"y": 2e-4},
                "radius": 3, "num_coils": 8)")});
  EXPECT_THAT(
      Generated(),
      ElementsAre(R"(90000000, "s_point2_marker", "s - Point 2 Marker", 1, 0, 0, 0, 0.0002, 0, )" +
                  kGlobalAxes));
  EXPECT_THAT(Shapes(), ElementsAre("SpringGraphic(50, 21, 90000000, 8, 6, 0, 0, 0, 0, 0, 0)"));
}

// The idstring holds five ids for seven cylinders, so the last two use the graphic's id plus their
// index, 50 + 5 and 50 + 6.
TEST_F(Graphics, ATireIsSevenCylindersThatFaceItsCentre) {
  Draw({OnArm("Tire", R"("idstring": "70,71,72,73,74", "align_vec1": {"z": 2})")});
  // A marker on the positive side is turned half way round so that its z axis points back to the
  // centre. A negative length runs against that axis: the third cylinder starts at 95 and with -25
  // reaches 120.
  const auto at = [](int z) {
    return EndsWith(Concat(R"("g_tire_marker", "G - Tire Marker", 2, 0, 0, 0, 0, )", z, ", ",
                           z < 0 ? kGlobalAxes : "1, 0, 0, 0, -1, 0, 0, 0, -1"));
  };
  EXPECT_THAT(Generated(),
              ElementsAre(at(-95), at(-120), at(95), at(-121), at(120), at(-121), at(80)));
  EXPECT_THAT(Shapes(),
              ElementsAre("CylinderGraphic(70, 2, 90000000, 360, 360, 190, 0, 3, false)",
                          "CylinderGraphic(71, 2, 90000001, 360, 310, 25, 0, 3, false)",
                          "CylinderGraphic(72, 2, 90000002, 310, 360, -25, 0, 3, false)",
                          "CylinderGraphic(73, 2, 90000003, 310, 240, 1, 0, 3, false)",
                          "CylinderGraphic(74, 2, 90000004, 240, 310, -1, 0, 3, false)",
                          "CylinderGraphic(55, 2, 90000005, 210, 240, 40, 0, 3, false)",
                          "CylinderGraphic(56, 2, 90000006, 240, 210, -40, 0, 3, false)"));

  // In the leg's frame the centre is at (0, -1, 0) and the axis is x.
  Draw({Graphic("g", 50, "Tire", R"("body": "@leg", "origin": {"x": 11},
                "align_meth1": "POINT", "align_pt1": {"x": 11, "y": 3})")});
  EXPECT_THAT(Generated().at(0), EndsWith("3, 0, 0, -95, -1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0"));
}

// Each segment has a marker at its first point with z along the segment, and half of OD as both
// radii. On the leg, pt1 = (0, 0, 3) is converted to that body's frame: less the origin it is
// (-10, 0, 3), which reads (0, 10, 3) along the turned axes. The graphic with itype TUBE draws
// nothing here.
TEST_F(Graphics, ATubeIsACylinderForEachSegmentUpToOneWithoutABody) {
  Draw({kPolyBeam, Graphic("other", 40, "Tube", R"("itype": "TUBE", "pbeam": "@pb")"),
        Graphic("t", 50, "Tube", R"("itype": "POLYBEAM", "pbeam": "@pb", "idstring": "60,61")")});
  const std::string name = R"("t_tube_marker", "t - Tube Marker", )";
  EXPECT_THAT(Generated(),
              ElementsAre("90000000, " + name + "2, 0, 0, 0, 0, 1, " + kGlobalAxes,
                          "90000001, " + name + "3, 0, 0, 0, 10, 3, 0, 0, -1, 0, 1, 0, 1, 0, 0"));
  EXPECT_THAT(Shapes(), ElementsAre("CylinderGraphic(60, 2, 90000000, 2, 2, 2, 0, 3, true)",
                                    "CylinderGraphic(61, 3, 90000001, 2, 2, 5, 0, 3, true)"));
}

// Four points and a thirteenth number that belongs to none of them. The last point is lifted by
// 0.1, which goes out as the nearest single-precision value.
const std::string kSquare = R"("$coordinates": [0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0.1, 9], )";
const std::string kTriangle = kSquare + R"("$triangles": [0, 1, 2], )";

// Corners must be among the points 0 to 3, so the entries with 4 and 4294967295 are dropped, as
// are the incomplete ones at the end of each array. What is left is triangle 2, 1, 0, sent first,
// and quadrilateral 0, 1, 2, 3, which is halved into 0, 1, 2 and 0, 2, 3.
TEST_F(Graphics, AMeshIsSentAsItsSoundTrianglesAndHalvedQuadrilaterals) {
  Draw({OnArm("Mesh", kSquare + R"("$quadrilaterals": [0, 1, 2, 4, 0, 1, 2, 3, 0, 1, 2],
        "$triangles": [4294967295, 0, 0, 2, 1, 0, 0, 1])")});
  EXPECT_THAT(Shapes(), ElementsAre("MeshGraphic(50, 2, 90000000, 1, [1, 1, 0, 1, 0, 0, 0, 0, 0, "
                                    "0, 0, 0, 1, 0, 0, 1, 1, 0, "
                                    "0, 0, 0, 1, 1, 0, 0, 1, 0.10000000149], true)"));

  // Points without triangles, triangles without points, and neither: there is no shape in any of
  // these cases.
  for (const std::string& arrays :
       {kSquare, std::string(R"("$triangles": [0, 1, 2], )"), std::string()}) {
    Draw({OnArm("Mesh", arrays + R"("idstring": "50")")});
    EXPECT_THAT(Shapes(), IsEmpty()) << arrays;
  }
  // AGRESSIVE with one G is the word that gives level 3. With two it gives 1, the same level as
  // the mesh above that names none.
  for (const auto& [text, level] :
       {std::pair("NONE", 0), {"AVERAGE", 2}, {"AGRESSIVE", 3}, {"AGGRESSIVE", 1}}) {
    Draw({OnArm("Mesh", Concat(kTriangle, R"("mesh_coarsening_level": ")", text, '"'))});
    EXPECT_THAT(Shapes(), ElementsAre(HasSubstr(Concat("90000000, ", level, ", ["))));
  }
}

TEST_F(Graphics, AMeshUsesItsFrameOrACopyOnItsOwnBody) {
  // The marker mi already sits on the arm, so the mesh refers to its id 21 directly.
  Draw({OnArm("Mesh", kTriangle + R"("align_meth1": "MARKER", "align_mrk1": "@mi")")});
  EXPECT_THAT(Generated(), IsEmpty());
  EXPECT_THAT(Shapes(), ElementsAre(StartsWith("MeshGraphic(50, 2, 21, ")));

  const std::string lprf =
      R"("g_lprf_marker", "G - lprf Marker", 2, 0, 0, 10, 0, 0, 0, 1, 0, -1, 0, 0, 0, 0, 1)";
  const std::string global = R"("g_Global_Frame_marker", "G - Global_Frame Marker", 2, )";
  // A body with its own frame, such as the leg, lends a copy of that frame, attached to the arm;
  // the arm has none and gives the global frame. Without align_meth1 the other alignment members
  // are ignored. These meshes have no triangles, so the marker is made whether or not a shape
  // follows.
  const std::pair<const char*, std::string> cases[] = {
      {R"("align_meth1": "BODY", "align_b1": "@leg")", lprf},
      {R"("align_meth1": "PART", "align_b1": "@leg")", lprf},
      {R"("align_meth1": "BODY", "align_b1": "@arm")", global},
      {R"("align_b1": "@leg", "align_mrk1": "@mi")", global},
      {R"("align_meth1": "MARKER")", R"("g__marker", "G -  Marker", 2, )"},
  };
  for (const auto& [members, marker] : cases) {
    Draw({OnArm("Mesh", members)});
    EXPECT_THAT(Generated(), ElementsAre(StartsWith("90000000, " + marker))) << members;
  }
}

// A curve gets one segment fewer than it has values, but at least 100: 300 values give 299, while
// two values or none give 100. A selection ending in 1 takes the first side of a joint with two
// curves or two surfaces, and 9 stands for one that does not, which takes the second.
TEST_F(Graphics, ShowTheCurvesAndSurfacesOfAdvancedJoints) {
  std::string manyValues = "0";
  // Together with the first 0 this makes 300 values.
  for (int k = 1; k < 300; ++k) manyValues += ",0";
  const std::string parts = Concat(
      R"("b1": "@arm", "b2": "@leg", "rm": {"id": 40}, "rm1": {"id": 41}, "rm2": {"id": 42},
         "surf": {"id": 70}, "surf1": {"id": 71}, "surf2": {"id": 72}, "crv": {"id": 60},
         "crv1": {"id": 61, "x": [1, 2]}, "crv2": {"id": 62, "x": [)",
      manyValues, "]}");
  const auto draw = [&](std::string_view type, std::string_view members, int choice) {
    Draw({Entity("j", "AdvJoint", 7, Concat(R"("type": ")", type, "\", ", members)),
          Graphic("c", 50, "Outline",
                  Concat(R"("itype": "ADV_JOINT_CRV", "advjoint": "@j", "curve_sel": "CURVE)",
                         choice, '"')),
          Graphic("s", 51, "Surface",
                  Concat(R"("itype": "ADV_JOINT_SURF", "advjoint": "@j", "num_u_segs": 5,
                            "num_v_segs": 6, "surf_sel": "SURF)",
                         choice, '"'))});
    return Shapes();
  };
  EXPECT_EQ(draw("PointToCurveJoint", parts, 1), Lines{"CurveGraphic(50, 3, 40, 60, 100)"});
  EXPECT_EQ(draw("CurveToCurveJoint", parts, 1), Lines{"CurveGraphic(50, 2, 41, 61, 100)"});
  EXPECT_EQ(draw("CurveToCurveJoint", parts, 9), Lines{"CurveGraphic(50, 3, 42, 62, 299)"});
  EXPECT_EQ(draw("CurveToSurfaceJoint", parts, 1),
            (Lines{"CurveGraphic(50, 2, 41, 60, 100)", "SurfaceGraphic(51, 3, 42, 70, 5, 6)"}));
  EXPECT_EQ(draw("PointToSurfaceJoint", parts, 1), Lines{"SurfaceGraphic(51, 3, 40, 70, 5, 6)"});
  EXPECT_EQ(draw("SurfaceToSurfaceJoint", parts, 1), Lines{"SurfaceGraphic(51, 2, 41, 71, 5, 6)"});
  EXPECT_EQ(draw("SurfaceToSurfaceJoint", parts, 9), Lines{"SurfaceGraphic(51, 3, 42, 72, 5, 6)"});
  // The joint has neither a curve nor a surface, so nothing is drawn.
  EXPECT_EQ(draw("PointToSurfaceJoint", R"("b2": "@leg", "rm": "@mi")", 1), Lines());
}

// These shapes refer to the deformable by its id, 7 or 8, and need no marker of their own.
TEST_F(Graphics, ShowDeformables) {
  Draw({Entity("dc", "DeformableCurve", 7), Entity("ds", "DeformableSurface", 8),
        Graphic("c", 50, "DeformableCurve", R"("defcurve": "@dc", "num_segs": 4)"),
        Graphic("s", 51, "DeformableSurface",
                R"("defsurf": "@ds", "num_u_segs": 5, "num_v_segs": 6)")});
  EXPECT_THAT(Generated(), IsEmpty());
  EXPECT_THAT(Shapes(), ElementsAre("DeformableCurveGraphic(50, 7, 4)",
                                    "DeformableSurfaceGraphic(51, 8, 5, 6)"));
}

// The marker "last" has a higher id than 90000000, so made markers start at 2147483647 and wrap
// round to the negative numbers. The third cylinder has graphic id 2147483646 + 2 = -2147483648
// and marker id -2147483647, each still different from those before it.
TEST_F(Graphics, MadeIdsFollowTheHostsAndStayDistinctPastTheLargestInt) {
  Draw({Graphic("g", 2147483646, "Tire", R"("body": "@arm")"), Marker("last", 2147483646, "arm")});
  EXPECT_THAT(Shapes().at(0), StartsWith("CylinderGraphic(2147483646, 2, 2147483647, "));
  EXPECT_THAT(Shapes().at(2), StartsWith("CylinderGraphic(-2147483648, 2, -2147483647, "));
}

// The teapot is not drawn, yet the largest number in its idstring counts, wherever it stands in
// the list. The sphere uses its own id 60, so the 95000000 in its idstring has no effect.
TEST_F(Graphics, TheLargestGraphicIdCountsEvenWhenNothingIsDrawn) {
  Load({ArmOnGround(), OnArm("Teapot", R"("idstring": "5,90000007,6")"),
        Graphic("ball", 60, "Sphere", R"("body": "@arm", "idstring": "60,95000000")")});
  ModelTraversal traversal(writer.Api(), nullptr, *root);
  TraverseModel(traversal);
  EXPECT_EQ(traversal.maxGraphicId, 90000007);
  EXPECT_THAT(Shapes(), ElementsAre(StartsWith("SphereGraphic(60, ")));
}

// The collector and the sender each read the model, and need not get the same answers.
TEST_F(Graphics, NoRefusalOfTheHostMakesASenderReadBeyondItsRecord) {
  Load({Body("arm", 2), kLeg, kPolyBeam, OnArm("Mesh", kTriangle + R"("idstring": "50")"),
        Graphic("t", 51, "Tube", R"("itype": "POLYBEAM", "pbeam": "@pb")")});
  standin::Host& host = standin::TheHost();
  // The host's counter runs on from walk to walk, so the call to refuse is set n calls ahead of
  // it. The loop ends with the first walk that finishes before its nth call, since failingCall
  // then lies beyond calls.
  for (int n = 1; host.failingCall <= host.calls; ++n) {
    host.failingCall = host.calls + n;
    // Without this the count after the loop would include the shapes of earlier walks.
    writer.calls.clear();
    Guarded([this] {
      ModelTraversal traversal(writer.Api(), nullptr, *root);
      TraverseModel(traversal);
    });
  }
  // The mesh gives one shape and the tube two.
  EXPECT_EQ(Shapes().size(), 3);  // the last walk met no refusal
}

using GraphicsInTheDeck = TranslationTest;

// The positions of the made markers come back as nodes: the post's offset puts one at z = 4 among
// those of the ground, and the sphere's origin 1, 2, 3 is in the node set of part 2.
TEST_F(GraphicsInTheDeck, AreTheNodesOfTheirMarkers) {
  Translate({ArmOnGround(), OnArm("Sphere", Xyz("origin", 1, 2, 3)),
             Graphic("post", 51, "Cylinder", R"("body": "@B_Ground", "offset": 4)")});
  EXPECT_THAT(deck, HasLines({Fields({"9000004", "0.", "0.", "0."}),
                              Fields({"9000005", "0.", "0.", "4."})}));
  EXPECT_THAT(deck,
              HasLines({R"(*NODE, NSET="PART/2_LPRF_POS")", Fields({"9000003", "0.", "0.", "0."}),
                        Fields({"9000006", "1.", "2.", "3."})}));
  EXPECT_THAT(Warnings(), IsEmpty());
}

// The order of the reads is part of what the collector promises here: a marker's names are asked
// for before the id and useflex of the body it is attached to.
TEST_F(Graphics, AreAskedForTheNamesOfAMarkerBeforeTheMembersOfItsBody) {
  Load({ArmOnGround(), kLeg, Graphic("s", 51, "Sphere", R"("body": "@arm", "origin": {"x": 1})"),
        Graphic("c", 52, "Cylinder", R"("body": "@arm")"),
        Graphic("m", 53, "Mesh", R"("body": "@arm", "align_meth1": "BODY", "align_b1": "@leg")")});
  const auto asked = [this](std::string_view graphic) {
    Lines heard;
    for (const std::string& call : AskedForBy(CollectGraphic, graphic)) {
      // Keeps the name queries and the three members whose order matters; other reads would get in
      // the way of the comparison.
      if (call.starts_with("Get") || call == "origin" || call == "id" || call == "useflex") {
        heard.push_back(call);
      }
    }
    return heard;
  };
  EXPECT_THAT(asked("s"), HasLines({"origin", "GetVarname(s)", "GetLabel(s)", "id", "useflex"}));
  EXPECT_THAT(asked("c"), HasLines({"origin", "GetVarname(c)", "GetLabel(c)", "id", "useflex"}));
  // The copy of a frame is named by the frame, then by the mesh.
  EXPECT_THAT(asked("m"),
              HasLines({"GetVarname(lprf)", "GetLabel(lprf)", "GetVarname(m)", "GetLabel(m)"}));
}

}  // namespace
}  // namespace pks2inp
