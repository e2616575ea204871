#pragma once

#include "model/GJDataCenterRC.h"

#include <ostream>

namespace ferrolens::cli {

// The evaluated data center as JSON. Texts are display texts (up to the first zero byte,
// decoded from GB18030); floats are the stored single-precision values, written in the
// shortest form that reads back as the same float.
void WriteDataCenterJson(std::ostream& out, const CGJDataCenterRC& center);

}  // namespace ferrolens::cli
