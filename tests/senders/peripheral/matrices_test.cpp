#include "tests/support/translation_test.h"

namespace pks2inp {
namespace {

using Matrices = TraversalTest;

TEST_F(Matrices, OnlyASparseOneHasIndexesAndItsSizeIsNotTrusted) {
  Traverse({R"("sys": {"$type": "System",
      "full": {"$type": "Matrix", "id": 1, "itype": "FULL", "num_rows": 1, "num_cols": 2,
               "order": "ROW", "data": "{1.5, 2}", "sparse_row": 1, "sparse_col": 1},
      "odd": {"$type": "Matrix", "id": 2, "itype": "FILE"},
      "sparse": {"$type": "Matrix", "id": 3, "itype": "SPARSE", "num_rows": 2000000000,
                 "num_cols": -1, "data": [7, 8], "sparse_row": [1, 2], "sparse_col": [3, 4]}})"});
  EXPECT_EQ(
      writer.Calls("SendOffMatrix"),
      (Lines{R"(SendOffMatrix(1, "full", "full", 2, 1, true, false, [1.5, 2], [], []))",
             R"(SendOffMatrix(3, "sparse", "sparse", -1, 2000000000, false, true, [7, 8], [1, 2], )"
             "[3, 4])"}));
}

TEST_F(Matrices, MultiPointForcesSendTheirOwnFirstWithIdsThatRunOn) {
  const std::string members = R"("$label": "N",
      "i1": {"id": 11, "body": {"id": 1}}, "i2": {"id": 12, "body": {"id": 2}}, "i4": {"id": 14},
      "j": {"id": 13, "body": {"id": 3}}, "k": [1, 2], "f": 3, "length": 4, "c": 5, "cratio": 0.25, )";
  Traverse(
      {Entity("a", "MultiPointForce", 7, members + R"("use_f": true, "damping_type": "CRATIO")"),
       Entity("b", "MultiPointForce", 8,
              members + R"("use_length": true, "damping_type": "MATRIX")"),
       Entity("c", "MultiPointForce", 9, R"("cratio": 0.25)")});
  const auto matrix = [](const std::string& head, const std::string& values) {
    return "SendOffMatrix(" + head + ", false, false, [" + values + "], [], [])";
  };
  const std::string ends = "[11, 12], 13, [1, 2], 3";
  EXPECT_THAT(
      writer.calls,
      HasLines({
          matrix(R"(81000000, "a_kmatrix", "N - K Matrix", 12, 12)", "1, 2"),
          matrix(R"(81000001, "a_fmatrix", "N - Preload Matrix", 12, 1)", "3"),
          R"(SendOffMultiPointForce(7, "a", "N", )" + ends + ", 81000000, 81000001, 0, 0.25)",
          matrix(R"(81000002, "b_kmatrix", "N - K Matrix", 12, 12)", "1, 2"),
          matrix(R"(81000003, "b_lengthmatrix", "N - Length Matrix", 6, 1)", "4"),
          matrix(R"(81000004, "b_cmatrix", "N - C Matrix", 12, 12)", "5"),
          R"(SendOffMultiPointForceCMatrix(8, "b", "N", )" + ends +
              ", 81000002, 0, 81000003, 81000004)",
          matrix(R"(81000005, "c_kmatrix", "c - K Matrix", 0, 0)", ""),
          R"(SendOffMultiPointForce(9, "c", "c", [], 0, [], 0, 81000005, 0, 0, 0))",
      }));
}

}  // namespace
}  // namespace pks2inp
