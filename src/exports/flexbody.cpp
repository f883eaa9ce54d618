/*
 * Passes the host's flexible body calls to the import and the connection check; a null handle or
 * an exception gives false.
 */
#include "exports/exports.h"
#include "exports/guarded.h"
#include "flexbody/connection_check.h"
#include "flexbody/update.h"

using namespace pks2inp;

bool UpdateFlexbodyData(pksIFlexbody* flexbody) {
  return Guarded([&] { return flexbody && ImportFlexbody(*flexbody); });
}

bool ValidateFlexbodyConnections(pksIObject* flexbody) {
  return Guarded([&] { return flexbody && CheckFlexbodyConnections(*flexbody); });
}
