// The file outputs of every report engine: PDF pages through report/pdf, HTML through
// report/html. Both programs call this once at start-up, before any engine is made.
#pragma once

namespace report {

void UseFileOutputs();

}  // namespace report
