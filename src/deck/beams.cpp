// The beams, as two-node elements from marker J to marker I, and their materials.

#include <cmath>
#include <variant>

#include "api/arguments.h"
#include "base/tables.h"
#include "deck/deck_smith.h"
#include "text/numbers.h"

namespace pks2inp {
namespace {

struct BeamMaterialRecord {
  double youngsModulus = 0.0;
  double poissonRatio = 0.0;
};

double PoissonRatio(const BeamProperties& beam) {
  return beam.youngsModulus / (2.0 * beam.shearModulus) - 1.0;
}

// What a material takes in place of a negative or undefined ratio.
double MaterialPoissonRatio(double ratio) {
  return std::isfinite(ratio) && ratio > 0.0 ? ratio : 0.0;
}

// Within rounding of 0: E/(2G), which is 1 + ratio, lies within a relative 1e-12 of 1.
bool IsNearZero(double ratio) {
  constexpr double kRounding = 1e-12;
  return std::abs(ratio) <= kRounding;
}

// A material wants a ratio from 0 to 0.5. Only one above it reaches the deck as it is, and the log
// shows it as the deck writes it; so one that the deck writes as 0.5 is no fault.
void WarnOfPoissonRatio(const Log& log, const MBS_Beam& beam) {
  const double ratio = PoissonRatio(beam.properties);
  const std::string written(Trim(FormatReal(ratio)));
  if ((std::isfinite(ratio) && ratio >= 0.0 && ParseReal(written) <= 0.5) || IsNearZero(ratio)) {
    return;
  }
  std::string problem = std::isfinite(ratio) ? Concat("has a Poisson ratio E/(2G) - 1 of ", written,
                                                      ratio < 0.0 ? ", below 0" : ", above 0.5")
                                             : "has no finite Poisson ratio E/(2G) - 1";
  if (MaterialPoissonRatio(ratio) != ratio) problem += ": its material takes 0";
  log.Line();
  log.Line("WARNING: ", WarningName({beam.id, beam.name, beam.label}), ' ', problem, '!');
}

// The distinct materials, in the order in which they were first needed.
class BeamMaterials {
 public:
  // Answers the material's quoted name.
  std::string FindOrAddBeamMaterial(const BeamProperties& beam) {
    const BeamMaterialRecord material{beam.youngsModulus, MaterialPoissonRatio(PoissonRatio(beam))};
    const auto [entry, isNew] =
        positions.try_emplace({material.youngsModulus, material.poissonRatio}, Count(materials));
    if (isNew) materials.push_back(material);
    return Name(entry->second);
  }

  void Write(DeckFile& deck) const {
    for (int k = 0; k < Count(materials); ++k) {
      deck.Line("*MATERIAL, NAME=", Name(k));
      deck.Line("*ELASTIC");
      deck.Data(materials[k].youngsModulus, materials[k].poissonRatio);
    }
  }

 private:
  // Unlike the element sets, it has a blank before the slash.
  static std::string Name(int position) { return Quoted("BEAM_FORCE /", position + 1, " MAT"); }

  std::vector<BeamMaterialRecord> materials;
  std::map<std::pair<double, double>, int> positions;
};

// Writes the section of one beam, whatever its kind.
struct SectionWriter {
  DeckFile& deck;
  BeamMaterials& materials;
  const std::string& set;
  const BeamProperties& beam;
  Point3 firstAxis;

  void operator()(const CircularSection& section) const {
    const double radius = section.outerDiameter / 2.0;
    if (section.innerDiameter != 0.0) {
      BeginShape("PIPE");
      deck.Line(radius, ", ", (section.outerDiameter - section.innerDiameter) / 2.0);
    } else {
      BeginShape("CIRC");
      deck.Line(radius, ',');
    }
    deck.Data(firstAxis);
  }

  void operator()(const RectangularSection& section) const {
    BeginShape("RECT");
    deck.Line(section.sectionDim2, ',', section.sectionDim3, ',');
    deck.Data(firstAxis);
  }

  void operator()(const GeneralSection& section) const {
    deck.Line("*BEAM GENERAL SECTION, SECTION=GENERAL, DENSITY=1e-20, ELSET=", set);
    deck.Line(section.area, ", ", section.I22, ", ", 0.0, ", ", section.I33, ", ", section.I11,
              ' ');
    deck.Data(firstAxis);
    deck.Data(beam.youngsModulus, beam.shearModulus);
    if (section.shearAreaRatio2 == 0.0 && section.shearAreaRatio3 == 0.0) return;
    const auto stiffness = [&](double ratio) {
      return ratio != 0.0 ? section.area * beam.shearModulus / ratio : 0.0;
    };
    deck.Line("*TRANSVERSE SHEAR STIFFNESS");
    deck.Line(stiffness(section.shearAreaRatio2), ", ", stiffness(section.shearAreaRatio3), ", ",
              0.0);
  }

  void BeginShape(std::string_view shape) const {
    deck.Line("*BEAM SECTION, SECTION=", shape, ", ELSET=", set,
              ", MAT=", materials.FindOrAddBeamMaterial(beam));
  }
};

}  // namespace

void DeckSmith::WriteBeamForceElements() {
  if (model->beamTable.empty()) return;
  deckFile.Banner("**  BEAM FORCE ELEMENT  *");
  BeamMaterials materials;
  for (int k = 0; k < Count(model->beamTable); ++k) {
    const MBS_Beam& beam = model->beamTable[k];
    if (!beam.section) continue;
    const std::string set = DeckSet(Concat("BEAM_FORCE/", k + 1));
    deckFile.Line("*ELEMENT, TYPE=B31, ELSET=", set);
    WriteElementLine(beam);
    // The host's section axes 2 and 3 are marker J's y and z axes, across the beam along its x.
    const Point3 firstAxis = Marker(beam.markerJ).orientation.yAxis;
    if (!std::holds_alternative<GeneralSection>(*beam.section)) WarnOfPoissonRatio(log, beam);
    std::visit(SectionWriter{deckFile, materials, set, beam.properties, firstAxis}, *beam.section);
    deckFile.Separator();
  }
  materials.Write(deckFile);
}

}  // namespace pks2inp
