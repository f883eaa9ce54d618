/*
 * Walks the host model in a fixed order and passes its parts to the writer. Many kinds go straight
 * from the host to a sender; others are first sorted by a classifier, and then the filled lists
 * are sent one by one. ForEachObject releases the handles as it goes, so a step that reads the
 * objects of a list must come before the one that sends it. Joints, motions and couplers are
 * gathered before they are sent, because the tree analysis in between needs them.
 */
#include "traversal/traverse_model.h"

#include "access/children.h"
#include "access/connector_index.h"
#include "senders/core/advanced_joints.h"
#include "senders/core/beams.h"
#include "senders/core/bodies.h"
#include "senders/core/bushings.h"
#include "senders/core/couplers.h"
#include "senders/core/curves.h"
#include "senders/core/datasets.h"
#include "senders/core/flex_bodies.h"
#include "senders/core/forces.h"
#include "senders/core/joints.h"
#include "senders/core/markers.h"
#include "senders/core/motions.h"
#include "senders/core/spring_dampers.h"
#include "senders/peripheral/command_sets.h"
#include "senders/peripheral/contacts.h"
#include "senders/peripheral/deformables.h"
#include "senders/peripheral/fields.h"
#include "senders/peripheral/graphic_collection.h"
#include "senders/peripheral/graphics.h"
#include "senders/peripheral/matrices.h"
#include "senders/peripheral/meta_file.h"
#include "senders/peripheral/outputs.h"
#include "senders/peripheral/sensors.h"
#include "senders/peripheral/solver_elements.h"
#include "senders/peripheral/templates.h"
#include "text/text.h"
#include "traversal/classifiers.h"
#include "traversal/dispatch.h"
#include "traversal/tree_analysis.h"

namespace pks2inp {
namespace {

using T = ModelTraversal;

// The current solver mode picks the entry: with a current_index of 2, the path is read from
// _info_2.solver_filename.value.
std::string DeckPath(const Members& model) {
  const Members mode = model.Child("SolverMode");
  return mode.Text(Concat("_info_", mode.Int("current_index"), ".solver_filename.value"));
}

// Comes before the first sender, so that the walk and the writer log through the same GetLogStream
// from the start.
void InstallLog(ModelTraversal& t) {
  t.logStream.MakeCurrent();
  t.modelWriter.SetLogStream(GetLogStream);
}

// Both types share one list, so EmitDataSet gets positions and a count that run over the two
// together. They go out before BeginSendOffModelData.
void SendDataSets(ModelTraversal& t) {
  HandleList dataSets = t.hierarchy.CollectByTypes({"DataSet", "SimoptsDS"});
  ForEachObject(t, dataSets, EmitDataSet);
}

void BeginModelData(ModelTraversal& t, std::string_view modelFileName, std::string_view deckPath) {
  t.modelWriter.BeginSendOffModelData(modelFileName, deckPath);
  Log(GetLogStream)
      .Line(" Sending off 1 API version string [QZVERSION_10.0build60_May 11 2009_20:32:37]");
  // The version, the end time of 1.0 and the 100 steps are fixed here; none is read from the
  // model.
  t.modelWriter.SendOffApiVersion("10.0");
  t.modelWriter.SendOffSimulationEndTime(1.0);
  t.modelWriter.SendOffSimulationSteps(100);
}

// Answers the level of the tree report that the writer wants.
int QueryWriter(ModelTraversal& t) {
  const WriterKind kind = t.modelWriter.QueryWriterKind();
  const bool known =
      kind == WriterKind::WithForceRequests || kind == WriterKind::WithoutForceRequests;
  t.apiMode = known ? kind : WriterKind::Other;
  // Level 0 drops both the summary and the detail of the tree report; it holds unless the writer
  // sets another.
  int reportLevel = 0;
  t.useSpanningTree = t.modelWriter.QuerySpanningTree(reportLevel);
  return reportLevel;
}

void SendUnitsAndGravity(ModelTraversal& t, const Members& model) {
  const Members units = model.Child("DS_Units");
  const std::string force = units.Text("op_force.value");
  const std::string length = units.Text("op_length.value");
  const std::string mass = units.Text("op_mass.value");
  const std::string time = units.Text("op_time.value");
  t.modelWriter.SendOffModelUnits(force, length, mass, time);
  const Members gravity = model.Child("DS_Gravity");
  // Without a DS_Gravity child gravity is off; with one, any text but "Off" turns it on. The
  // components are sent in either case.
  const bool on = gravity && gravity.Text("op_gravity.value") != "Off";
  const Point3 components = gravity.Vector("igrav.value", "jgrav.value", "kgrav.value");
  t.modelWriter.SendOffGravity(on, components);
}

// Markers need their bodies' records, and graphics number their markers above the host's.
void CollectGeometry(ModelTraversal& t) {
  ForEachObjectOfType(t, "Body", CollectBody);
  ForEachObjectOfType(t, "Marker", CollectMarker);
  ForEachObjectOfType(t, "Graphic", CollectGraphic);
  ForEachObjectOfType(t, "DeformableSurface", CollectDeformable, DeformableKind::Surface);
  ForEachObjectOfType(t, "DeformableCurve", CollectDeformable, DeformableKind::Curve);
}

void SendMarkersAndBodies(ModelTraversal& t) {
  ForEachRecord(t, t.markerRecords, EmitMarker);
  ForEachObject(t, t.rigidBodies, EmitBody, t.rigidBodyRecords);
  ForEachObject(t, t.flexBodies, EmitFlexBody, t.flexBodyRecords);
  ForEachObject(t, t.pointMassBodies, EmitBody, t.pointMassRecords);
  t.modelWriter.EndSendOffBodies();
}

void SendCurvesAndSurfaces(ModelTraversal& t) {
  ForEachObjectOfType(t, "Curve", ClassifyCurve);
  ForEachObject(t, t.cartesianCurves, EmitCurve);
  // ForEachObject leaves the list at its old length with empty handles; clearing drops those
  // places too.
  t.cartesianCurves.clear();
  ForEachObject(t, t.parametricCurves, EmitCurve);
  t.parametricCurves.clear();
  ForEachObjectOfType(t, "Surface", EmitUserSubSurface);
}

void SendDeformables(ModelTraversal& t) {
  ForEachRecord(t, t.deformableSurfaceRecords, EmitDeformableSurface);
  ForEachRecord(t, t.deformableCurveRecords, EmitDeformableCurve);
}

void SendSolverElements(ModelTraversal& t) {
  ForEachObjectOfType(t, "SolverString", EmitSolverString);
  ForEachObjectOfType(t, "SolverVariable", EmitSolverVariable);
  ForEachObjectOfType(t, "SolverArray", ClassifySolverArray);
  // This order, not that of the keys in ClassifySolverArray, is the one in which the arrays reach
  // the writer.
  constexpr ListOfTraversal kArrays[] = {&T::xArrays, &T::yArrays,  &T::plantInputArrays,
                                         &T::uArrays, &T::icArrays, &T::plantOutputArrays};
  for (const ListOfTraversal list : kArrays) ForEachObject(t, t.*list, EmitSolverArray);
  for (const ListOfTraversal list : kArrays) (t.*list).clear();
  ForEachObjectOfType(t, "StateEquation", EmitStateEquation);
  ForEachObjectOfType(t, "SolverDiff", EmitSolverDiff);
  ForEachObjectOfType(t, "ControlSISO", EmitControlSISO);
}

// The joints go first: ClassifyJoint fills the graph's edges and the index by type and id. Sending
// waits for SendJoints, so that the tree analysis can run in between.
void CollectConstraints(ModelTraversal& t) {
  ForEachObjectOfType(t, "Joint", ClassifyJoint);
  ForEachObjectOfType(t, "Motion", ClassifyMotion);
  ForEachObjectOfType(t, "Coupler", ClassifyCoupler);
}

void SendJoints(ModelTraversal& t) {
  t.modelWriter.BeginSendOffJoints();
  // These stem from the tree's edges, not from host objects, and go ahead of the model's own
  // joints.
  SendFreeJoints(t);
  // Position and count start afresh for each list. The lists are not cleared afterwards: their
  // handles are empty, but their lengths hold, so a position in jointByTypeAndId still names the
  // same place.
  for (const ListOfTraversal list :
       {&T::fixedJoints, &T::screwJoints, &T::cylindricalJoints, &T::revoluteJoints, &T::ballJoints,
        &T::translationalJoints, &T::universalJoints, &T::inlineJoints, &T::orientationJoints,
        &T::cvJoints, &T::perpAxesJoints, &T::inplaneJoints, &T::planarJoints,
        &T::parallelAxesJoints}) {
    ForEachObject(t, t.*list, EmitJoint);
  }
  // A joint on curves or surfaces goes as the advanced joint of its kind, a list for each kind.
  for (const ListOfTraversal list :
       {&T::pointToCurveJoints, &T::curveToCurveJoints, &T::pointToSurfaceJoints,
        &T::curveToSurfaceJoints, &T::surfaceToSurfaceJoints}) {
    ForEachObject(t, t.*list, EmitAdvancedJoint);
  }
  ForEachObjectOfType(t, "AdvJoint", EmitAdvancedJoint);
}

void SendMotions(ModelTraversal& t) {
  // A row of MotionLists pairs a list of handles with its table of records, both as member
  // pointers.
  for (const auto& [handles, records] : MotionLists()) {
    ForEachObject(t, t.*handles, EmitMotion, t.*records);
  }
}

void SendCouplers(ModelTraversal& t) {
  ForEachObject(t, t.twoJointCouplers, EmitCoupler, t.twoJointCouplerRecords);
  ForEachObject(t, t.userTwoJointCouplers, EmitCoupler, t.userTwoJointCouplerRecords);
  ForEachObject(t, t.threeJointCouplers, EmitCoupler, t.threeJointCouplerRecords);
  ForEachObject(t, t.userThreeJointCouplers, EmitCoupler, t.userThreeJointCouplerRecords);
}

void SendFurtherElements(ModelTraversal& t) {
  ForEachObjectOfType(t, "MultiPointForce", EmitMultiPointForce);
  ForEachObjectOfType(t, "Matrix", EmitMatrix);
  ForEachObjectOfType(t, "UserConstraint", EmitUserConstraint);
  ForEachObjectOfType(t, "Gear", EmitGear);
  ForEachObjectOfType(t, "Sensor", EmitSensor);
}

void SendSpringDampers(ModelTraversal& t) {
  // For a non-native solver the classifier can put one spring in a linear and in a general list.
  // It is then sent twice, and the SpringForm tells EmitSpringDamper which form is meant.
  ForEachObjectOfType(t, "SpringDamper", ClassifySpringDamper);
  ForEachObject(t, t.linearCoilSprings, EmitSpringDamper, SpringForm::Linear);
  ForEachObject(t, t.linearTorsionSprings, EmitSpringDamper, SpringForm::Linear);
  ForEachObject(t, t.generalCoilSprings, EmitSpringDamper, SpringForm::General);
  ForEachObject(t, t.generalTorsionSprings, EmitSpringDamper, SpringForm::General);
  ForEachObject(t, t.userCoilSprings, EmitSpringDamper, SpringForm::User);
  ForEachObject(t, t.userTorsionSprings, EmitSpringDamper, SpringForm::User);
}

void SendBeams(ModelTraversal& t) {
  ForEachObjectOfType(t, "Beam", ClassifyBeam);
  ForEachObject(t, t.cratioBeams, EmitBeam);
  ForEachObject(t, t.matrixBeams, EmitBeam);
}

void SendBushings(ModelTraversal& t) {
  ForEachObjectOfType(t, "Bush", ClassifyBush);
  ForEachObject(t, t.linearBushings, EmitLinearBushing);
  ForEachObject(t, t.generalBushings, EmitGeneralBushing);
}

// Must follow SendBushings, whose classifier has already put user bushings of the kinds GFORCE,
// VFORCE and VTORQUE into three of the force lists. A bushing added after the loop below would not
// be sent.
void SendForces(ModelTraversal& t) {
  ForEachObjectOfType(t, "Force", ClassifyForce);
  for (const auto& [handles, kind] : ForceListsInOrder()) {
    ForEachObject(t, t.*handles, EmitForce, kind);
  }
}

void SendFieldsAndContacts(ModelTraversal& t) {
  ForEachObjectOfType(t, "Field", EmitField);
  ForEachObjectOfType(t, "Contact", EmitContact);
}

// The contacts have read the graphics' handles before.
void SendGraphics(ModelTraversal& t) {
  ForEachRecord(t, t.graphicRecords, EmitGraphic);
  // Released in one sweep at the end, because ForEachRecord passes its records as const and
  // releases nothing.
  for (GraphicRecord& graphic : t.graphicRecords) graphic.handle = {};
}

void SendOutputRequests(ModelTraversal& t) {
  ClassifyOutputs(t);
  ForEachObject(t, t.requestOutputs, EmitOutputRequest, t.requestRecords);
  ForEachObject(t, t.expressionOutputs, EmitExpressionRequest);
  ForEachObject(t, t.userOutputs, EmitUserSubRequest);
}

void SendTemplates(ModelTraversal& t) { ForEachObjectOfType(t, "Template", EmitTemplate); }

void SendInitialPositionFile(ModelTraversal& t, const Members& model) {
  const Members options = model.Child("DS_Varnost_Simopts");
  if (options.Flag("use_init_pos_tzl.value")) {
    t.modelWriter.SendOffInitialPositionFile(options.Text("init_pos_tzl.value"));
  }
}

void WriteResultsMetaFile(ModelTraversal& t, const std::string& deckPath) {
  if (!t.modelWriter.QueryMetaFile()) return;
  HandleList outputs;  // the host's own list, which holds the inactive ones too
  CollectChildren(t.hostModel, "Output", outputs);
  // Filtered before the test below, so a model without body force outputs gets no meta file.
  std::erase_if(outputs, [](const ObjectHandle& output) { return !IsBodyForceOutput(*output); });
  if (!outputs.empty()) WriteMetaFile(t, WithoutExtension(deckPath), outputs);
}

void SendCommandSets(ModelTraversal& t, const Members& model) {
  // The run panel flag holds the command sets back for the native solver alone; a non-native one
  // gets them whatever the flag says.
  const bool runPanelRules =
      !t.isNonNativeSolverMode && model.Flag("DS_Varnost_Simopts.use_run_panel_values.value");
  if (!runPanelRules) ForEachObjectOfType(t, "CommandSet", EmitCommandSet);
}

}  // namespace

// One call uses the traversal up: the joint lists, for one, keep their emptied places, so a second
// call would append behind them and pass empty handles on to the senders.
void TraverseModel(ModelTraversal& traversal) {
  const Members model(traversal.hostModel);
  // Read once and used twice: at the start of the model data, and to name the meta file near the
  // end.
  const std::string deckPath = DeckPath(model);
  const std::string modelFileName = model.Text("PKS_Filename.value");
  InstallLog(traversal);
  SendDataSets(traversal);
  BeginModelData(traversal, modelFileName, deckPath);
  const int reportLevel = QueryWriter(traversal);
  SendUnitsAndGravity(traversal, model);
  CollectGeometry(traversal);
  SendMarkersAndBodies(traversal);
  SendCurvesAndSurfaces(traversal);
  SendDeformables(traversal);
  SendSolverElements(traversal);
  CollectConstraints(traversal);
  // Needs the edges from CollectConstraints and must finish before SendJoints, which starts with
  // the free joints found in the tree.
  if (traversal.useSpanningTree) RunTreeAnalysis(traversal, reportLevel);
  SendJoints(traversal);
  SendMotions(traversal);
  SendCouplers(traversal);
  SendFurtherElements(traversal);
  SendSpringDampers(traversal);
  SendBeams(traversal);
  SendBushings(traversal);
  SendForces(traversal);
  SendFieldsAndContacts(traversal);
  SendGraphics(traversal);
  SendOutputRequests(traversal);
  SendTemplates(traversal);
  SendInitialPositionFile(traversal, model);
  WriteResultsMetaFile(traversal, deckPath);
  SendCommandSets(traversal, model);
  traversal.modelWriter.EndSendOffModelData();
}

}  // namespace pks2inp
