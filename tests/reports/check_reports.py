#!/usr/bin/python3
"""Reads the six reports of the sample jobs with independent readers (python-docx, openpyxl)
and, when LibreOffice is installed, converts each to PDF to show that it opens.

Usage: check_reports.py FERROLENS_CLI SAMPLES_DIR WORK_DIR
Exit status 77 (skipped) when the Python readers are not installed."""

import json
import math
import os
import re
import shutil
import subprocess
import sys

try:
    import docx
    import openpyxl
except ImportError as error:
    print(f"skipped: {error}")
    sys.exit(77)

cli, samples_dir, work = sys.argv[1:4]
samples = sorted(os.path.join(samples_dir, name) for name in os.listdir(samples_dir) if name.endswith(".rbl"))
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(*arguments):
    return subprocess.run([cli, *arguments], cwd=work, check=True, capture_output=True, text=True).stdout


members = json.loads(run("json", *samples))["members"]
directions = []  # (member, "X"/"Y") in report order
for member in members:
    for letter, count in (("X", member["nXPoints"]), ("Y", member["nYPoints"])):
        if count > 0:
            directions.append((member, letter))
for name in ("Report1", "Report2", "Report3", "Report4", "ExcelE", "Excel2E"):
    run("report", *samples, "--format", name, "-o", name)


def results_table(document, first_header):
    for table in document.tables:
        if table.rows[0].cells[0].text == first_header:
            return table
    return None


# Word results tables: a header row, then one row per member direction whose verdict follows
# from its rate.
for name, first_header, rate_column in (("Report1", "Member Name", 8), ("Report2", "Member Information", 7),
                                        ("Report3", "Member Name", 9)):
    table = results_table(docx.Document(os.path.join(work, name + ".docx")), first_header)
    check(table is not None, f"{name}: no results table")
    if table is None:
        continue
    rows = [[cell.text for cell in row.cells] for row in table.rows]
    check(len(rows) == 1 + len(directions), f"{name}: {len(rows)} rows for {len(directions)} directions")
    for number, row in enumerate(rows[1:], start=1):
        rate = row[rate_column]
        check(re.fullmatch(r"\d+\.\d\d%", rate) is not None, f"{name} row {number}: rate {rate!r}")
        if re.fullmatch(r"\d+\.\d\d%", rate):
            verdict = "Qualified" if float(rate[:-1]) >= 90 else "Unqualified"
            check(row[rate_column + 1] == verdict, f"{name} row {number}: {row[rate_column + 1]!r} at {rate}")

# Report4: one copy of the page per six directions, sequence numbers running on.
report4 = docx.Document(os.path.join(work, "Report4.docx"))
pages = math.ceil(len(directions) / 6)
result_tables = [table for table in report4.tables if table.rows[0].cells[0].text == "No."]
check(len(result_tables) == pages, f"Report4: {len(result_tables)} result tables for {pages} pages")
numbers = [row.cells[0].text for table in result_tables for row in table.rows[1:] if row.cells[0].text]
check(numbers == [str(n) for n in range(1, len(directions) + 1)], f"Report4: sequence {numbers}")

# ExcelE: 30-row pages, six directions each, numbers stored as numbers.
sheet = openpyxl.load_workbook(os.path.join(work, "ExcelE.xlsx"))["Sheet1"]
for page in range(pages):
    base = 30 * page
    check(sheet.cell(base + 3, 12).value == f"Page {page + 1}/{pages}", f"ExcelE page {page + 1}: page label")
    first = sheet.cell(base + 13, 1).value
    check(first == 6 * page + 1, f"ExcelE page {page + 1}: first sequence number {first!r}")
    check(sheet.cell(base + 13, 5).value in ("X", "Y"), f"ExcelE page {page + 1}: direction")

# Excel2E: every thickness of an ordinary, profile or grid member as a number; exactly the ones
# outside the member's window in bold italics.
table = openpyxl.load_workbook(os.path.join(work, "Excel2E.xlsx")).worksheets[1]
row = 5
for member in members:
    merged = [(name, [dot for line in member["vecLines"] if line["strLineName"] == name for dot in line["vecPoints"]])
              for name in member["vecMergedLines"]]
    rows = 0
    emphasised = 0
    for name, dots in merged:
        count = member["nYPoints"] if "Y" in name else member["nXPoints"]
        rows += math.ceil(count / 6)
    for r in range(row, row + rows):
        for column in range(5, 11):
            cell = table.cell(r, column)
            check(cell.font.bold == cell.font.italic, f"Excel2E {cell.coordinate}: bold without italic")
            if cell.font.bold:
                emphasised += 1
                check(isinstance(cell.value, (int, float)), f"Excel2E {cell.coordinate}: {cell.value!r}")
    if member["nDetectType"] != 3:  # waveform dots are its wave samples, not listed in the JSON dots
        outside = sum(1 for _, dots in merged for dot in dots
                      if not member["nLowerDeviation"] <= dot["nDeviation"] <= member["nUpperDeviation"])
        check(emphasised == outside, f"Excel2E {member['strGJName']}: {emphasised} emphasised, {outside} outside")
    row += rows

# LibreOffice opens each file (it writes no PDF for a file it cannot load).
soffice = shutil.which("soffice")
if soffice:
    profile = "file://" + os.path.join(work, "lo-profile")
    for name in ("Report1.docx", "Report2.docx", "Report3.docx", "Report4.docx", "ExcelE.xlsx", "Excel2E.xlsx"):
        subprocess.run(["timeout", "180", soffice, f"-env:UserInstallation={profile}", "--headless", "--convert-to",
                        "pdf", "--outdir", os.path.join(work, "pdf"), name], cwd=work, capture_output=True)
        pdf = os.path.join(work, "pdf", os.path.splitext(name)[0] + ".pdf")
        check(os.path.exists(pdf) and os.path.getsize(pdf) > 0, f"LibreOffice could not convert {name}")
else:
    print("LibreOffice not installed: the conversion check is left out")

for failure in failures:
    print("FAIL:", failure)
print(f"{len(directions)} member directions checked in six reports; {len(failures)} problems")
sys.exit(1 if failures else 0)
