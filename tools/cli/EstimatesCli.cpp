/*
 * Sends the finished sweep to its outputs in a fixed order: table or JSON, mismatch lines, then
 * the page if one is asked for.
 */
#include "tools/cli/EstimatesCli.h"

#include "tools/cli/EstimatesWriter.h"
#include "tools/cli/ExitStatus.h"
#include "tools/cli/OptionTable.h"
#include "tools/cli/ProgramName.h"
#include "tools/render/EstimatePageFile.h"

#include <ostream>
#include <string>

int WriteEstimatesOutputs(const CommandLine& options, const EstimateSweepResult& result,
                          std::ostream& out, std::ostream& err) {
    if (options.json) WriteEstimatesJson(out, result);
    else WriteEstimatesText(out, result);
    // Flushed first, so that on a shared terminal the table stands before the complaints.
    out.flush();
    const std::vector<std::string> mismatches = RowMismatches(result);
    for (const std::string& line : mismatches) Complain(err, "MISMATCH: " + line);
    if (options.render.path) {
        std::string problem;
        // Mismatches do not stop the page, and a failed page outranks them in the status.
        if (!WriteEstimatePageFile(std::string(*options.render.path), EstimatePageOf(result),
                                   &problem)) {
            Complain(err, problem);
            return kExitUsage;
        }
    }
    return mismatches.empty() ? kExitFound : kExitRowFault;
}
