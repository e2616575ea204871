// ferrolens-cli: headless use of Ferrolens — dumps, exports, printouts and the demo jobs.
#include "cli/AcceptCommand.h"
#include "cli/BitmapsCommand.h"
#include "cli/CliContext.h"
#include "cli/DemoJobs.h"
#include "cli/DirectionSummaryCsv.h"
#include "cli/DotsCsv.h"
#include "cli/InfoTable.h"
#include "cli/JsonExport.h"
#include "cli/PrintCommand.h"
#include "cli/ReportCommand.h"
#include "cli/StandardOutput.h"
#include "common/TempFileCleanup.h"
#include "datafile/SerializeDataFile.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace fl = ferrolens;
namespace cli = ferrolens::cli;

namespace {

// Every option of every verb is bound to this one struct. Only the fields of the parsed verb are
// filled, and the rest keep their defaults.
struct Options {
    std::optional<std::string> settings;
    std::vector<std::string> files;
    std::string output;
    // The help text shows this default through capture_default_str.
    std::string job = "demo";
    std::optional<int> member;
    std::vector<std::string> types;
    bool bJson = false;
    bool bSummary = false;
    cli::St_ReportOptions report;
};

// The settings are opened, then the files are loaded and evaluated, and problems are written to
// stderr. An empty result is turned into kExitFailed by each verb.
std::optional<fl::CGJDataCenterRC> Load(const Options& options)
{
    const auto settings = cli::OpenSettings(options.settings, std::cerr);
    return cli::LoadAndEvaluate(options.files, *settings, std::cerr);
}

int RunInfo(const Options& options)
{
    const auto center = Load(options);
    if (!center)
        return cli::kExitFailed;
    cli::PrintMemberTable(std::cout, *center);
    return cli::kExitOk;
}

int RunJson(const Options& options)
{
    const auto center = Load(options);
    if (!center)
        return cli::kExitFailed;
    // json writes to standard output when -o is missing by passing "-" to WriteOutput. csv
    // requires -o and passes it unchanged.
    const std::string output = options.output.empty() ? std::string("-") : options.output;
    return cli::WriteOutput(
        output, [&](std::ostream& out) { cli::WriteDataCenterJson(out, *center); }, std::cerr);
}

int RunCsv(const Options& options)
{
    const auto center = Load(options);
    if (!center)
        return cli::kExitFailed;
    return cli::WriteOutput(
        options.output,
        [&](std::ostream& out) {
            // --summary switches the same output from one row per dot to one row per member and
            // direction.
            if (options.bSummary)
                cli::WriteDirectionSummaryCsv(out, *center);
            else
                cli::WriteDotsCsv(out, *center);
        },
        std::cerr);
}

int RunAccept(const Options& options)
{
    const auto center = Load(options);
    if (!center)
        return cli::kExitFailed;
    if (options.bJson)
        cli::WriteLotJson(std::cout, *center);
    else
        cli::PrintLotTable(std::cout, *center);
    return cli::kExitOk;
}

int Save(fl::CGJDataCenterRC& center, const std::string& output)
{
    const fl::St_IoResult result = fl::SerializeDataFile(output, true, center);
    if (!result.IsOk()) {
        std::cerr << "error: " << result.Message() << "\n";
        return cli::kExitFailed;
    }
    return cli::kExitOk;
}

int RunSave(const Options& options)
{
    // The center is kept non-const because Save takes it by non-const reference, as do the bitmap,
    // print and report runners below.
    auto center = Load(options);
    if (!center)
        return cli::kExitFailed;
    return Save(*center, options.output);
}

int RunBitmaps(const Options& options)
{
    auto center = Load(options);
    if (!center)
        return cli::kExitFailed;
    return cli::RunBitmapExport(*center, options.output, options.member, options.types);
}

int RunReportCommand(const Options& options)
{
    auto center = Load(options);
    if (!center)
        return cli::kExitFailed;
    return cli::RunReport(*center, options.report);
}

int RunPrint(const Options& options)
{
    auto center = Load(options);
    if (!center)
        return cli::kExitFailed;
    return cli::RunPrintToPdf(*center, options.output, options.member);
}

// Builds a demo job instead of loading files. An unknown job name lists the known names and exits
// with the usage code.
int RunSample(const Options& options)
{
    auto center = cli::BuildDemoJob(options.job);
    if (!center) {
        std::cerr << "error: unknown demo job \"" << options.job << "\"; known jobs:";
        for (const auto& job : cli::DemoJobs())
            std::cerr << " " << job.strName;
        std::cerr << "\n";
        return cli::kExitUsage;
    }
    return Save(*center, options.output);
}

}  // namespace

int main(int argc, char** argv)
{
    // Installed first, before the report verb or anything else can register a temporary file.
    fl::InstallTempFileCleanup();
    // Created before parsing so that help and version text from the parser also pass through the
    // checked standard output. It is destroyed last, after the exit code has been checked.
    cli::CStandardOutput standardOutput;
    CLI::App app{"Ferrolens command-line tool: reads rebar detector data files (.rbl), evaluates the concrete "
                 "cover of every member and direction, and prints or exports the results."};
    // Exactly one verb must be given; giving none or two is a parse error.
    app.require_subcommand(1);
    Options options;
    const std::string settingsHelp =
        "settings file (default: RCCONFIG.ini in the working directory when it exists, else built-in defaults)";
    // Registered here, --settings may come before the verb. addFiles adds it to each verb as well,
    // and both write the same field.
    app.add_option("--settings", options.settings, settingsHelp);

    // The options common to the verbs that read data files are taken before or after the verb.
    const auto addFiles = [&](CLI::App* command) {
        // required makes at least one FILE mandatory for every verb that reads data files; sample
        // takes no FILE.
        command->add_option("FILE", options.files, "data files, read in order into one data center")
            ->required();
        command->add_option("--settings", options.settings, settingsHelp);
    };

    auto* info = app.add_subcommand("info", "a table of the members with their evaluation");
    addFiles(info);
    auto* json = app.add_subcommand("json", "the evaluated data center as JSON");
    addFiles(json);
    json->add_option("-o,--output", options.output, "output file (default: standard output)");
    auto* csv = app.add_subcommand("csv", "one row per dot, with its place in the allowed window");
    addFiles(csv);
    csv->add_option("-o,--output", options.output, "output file (- for standard output)")->required();
    csv->add_flag("--summary", options.bSummary,
                  "one row per member and direction instead: points, inside, rate, verdict, mean, min, max");
    auto* accept = app.add_subcommand(
        "accept", "lot acceptance per member class (beams, slabs, columns and walls, other): points, pass rate, "
                  "points beyond 1.5 times the window, verdict (Accepted, Resample, Rejected)");
    addFiles(accept);
    accept->add_flag("--json", options.bJson, "one JSON object per class, with the cover distribution");
    auto* save = app.add_subcommand("save", "write the data center in the instrument's format");
    addFiles(save);
    save->add_option("-o,--output", options.output, "output .rbl file")->required();
    auto* bitmaps = app.add_subcommand(
        "bitmaps", "one 650 x 450 bitmap per member, into the sub-folder \"Rebar-<data file>\" of DIR (existing "
                   "files are replaced)");
    addFiles(bitmaps);
    bitmaps->add_option("-o,--output", options.output, "the folder DIR")->required();
    bitmaps->add_option("--member", options.member, "only this member (1 = the first)");
    // delimiter lets --types take a comma-separated list, so ordinary,grid gives two entries.
    bitmaps->add_option("--types", options.types, "detection types to export: ordinary,profile,grid,wave (default: all)")
        ->delimiter(',');
    auto* print = app.add_subcommand(
        "print", "every page of the print job (diagrams, summary table, data pages, as the print settings choose) "
                 "as a PDF file");
    addFiles(print);
    print->add_option("-o,--output", options.output, "output .pdf file")->required();
    print->add_option("--member", options.member, "only this member (1 = the first), as \"current member\" prints");
    auto* report = app.add_subcommand(
        "report", "a test report as a Word document (Report1 to Report4) or an Excel workbook (ExcelE, Excel2E)");
    addFiles(report);
    report->add_option("--format", options.report.strFormat, "Report1, Report2, Report3, Report4, ExcelE or Excel2E")
        ->required();
    report->add_option("-o,--output", options.report.strOutput, "output file (.docx or .xlsx is added when missing)")
        ->required();
    report->add_flag("--force", options.report.bForce, "replace an existing output file");
    report->add_option("--templates", options.report.templateDir,
                       "folder of the report templates (default: the folder of ferrolens-cli)");
    auto* sample = app.add_subcommand("sample", "write a bundled demo job");
    sample->add_option("-o,--output", options.output, "output .rbl file")->required();
    // The help text of --job lists every demo job together with its summary.
    std::string jobHelp = "demo job:";
    for (const auto& job : cli::DemoJobs())
        jobHelp += std::string(" ") + std::string(job.strName) + " (" + std::string(job.strSummary) + ");";
    sample->add_option("--job", options.job, jobHelp)->capture_default_str();

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Help and version exits count as successes, and their text goes to standard output, so a
        // failed write there still turns them into an error.
        return standardOutput.Check(app.exit(e), std::cerr);
    } catch (const CLI::CallForAllHelp& e) {
        return standardOutput.Check(app.exit(e), std::cerr);
    } catch (const CLI::CallForVersion& e) {
        return standardOutput.Check(app.exit(e), std::cerr);
    } catch (const CLI::ParseError& e) {
        // app.exit prints the parse error, but its return code is replaced by kExitUsage.
        app.exit(e);
        return cli::kExitUsage;
    }

    // This value stays kExitUsage only if no verb was parsed, which require_subcommand has already
    // ruled out.
    int nExit = cli::kExitUsage;
    try {
        if (info->parsed())
            nExit = RunInfo(options);
        else if (json->parsed())
            nExit = RunJson(options);
        else if (csv->parsed())
            nExit = RunCsv(options);
        else if (accept->parsed())
            nExit = RunAccept(options);
        else if (save->parsed())
            nExit = RunSave(options);
        else if (bitmaps->parsed())
            nExit = RunBitmaps(options);
        else if (print->parsed())
            nExit = RunPrint(options);
        else if (report->parsed())
            nExit = RunReportCommand(options);
        else if (sample->parsed())
            nExit = RunSample(options);
    } catch (const std::exception& e) {
        // An exception from any verb is reported as an error and gives kExitFailed instead of
        // ending the program.
        std::cerr << "error: " << e.what() << "\n";
        nExit = cli::kExitFailed;
    }
    // Every run that gets past parsing ends through Check, so output lost on stdout turns a
    // success into a failure.
    return standardOutput.Check(nExit, std::cerr);
}
