/*
 * Checks what the readers of curve properties and user subroutines return, and the exact order of
 * their reads, which are recorded only once the element has been fetched.
 */
#include "senders/core/conventions.h"

#include "tests/support/force_elements.h"
#include "tests/support/host_test.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;

using Conventions = HostTest;

TEST_F(Conventions, ACurvePropertyIsAskedForItsInterpolationThenItsCurveThenItsVariable) {
  Load({Curve("c", 7, "0, 1", "0, 2"),
        Entity("e", "Element", 5, Concat(R"("k": )", Crv("c", "TIME", "CUBIC")))});
  const ObjectHandle element = Get("e");
  const AskedFor asked;
  const PropertyValueGroup k = ReadPropertyValue(Members(*element), "k");
  EXPECT_THAT(asked.heard, ElementsAre("k", "type", "int_type", "crv.id", "indep_var"));
  // The model's CUBIC comes back shortened to CUB, while the variable's name is returned
  // unchanged.
  EXPECT_EQ(k.interpolation, "CUB");
  EXPECT_EQ(k.curveId, 7);
  EXPECT_EQ(k.independentVariable, "TIME");
}

TEST_F(Conventions, AUserSubroutineIsAskedForItsParameterTextFirst) {
  for (const bool local : {true, false}) {
    Load({Entity("e", "Element", 5,
                 Concat(R"("usr_sub": "1, 2", "local_dll": "lib", "local_funcname": "F", )",
                        R"("use_local_dll": )", local ? "true" : "false"))});
    const ObjectHandle element = Get("e");
    const AskedFor asked;
    const UserSubroutineTriple triple = ReadUserSubroutine(Members(*element), "DEF");
    // The model names a library and a function in both rounds. When use_local_dll is false,
    // neither is read and the routine's name is the default passed in, here DEF; the parameter
    // text is returned either way.
    if (local) {
      EXPECT_THAT(asked.heard,
                  ElementsAre("usr_sub", "use_local_dll", "local_dll", "local_funcname"));
      EXPECT_EQ(triple.routineName, "F");
    } else {
      EXPECT_THAT(asked.heard, ElementsAre("usr_sub", "use_local_dll"));
      EXPECT_EQ(triple.routineName, "DEF");
    }
    EXPECT_EQ(triple.usrSub, "1, 2");
  }
}

}  // namespace
}  // namespace pks2inp
