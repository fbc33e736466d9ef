// Sentence frames of software documentation, changelogs, manual pages and calendar files, one
// table per group of synthetic_documentation.cc. Tested by trainer_test.cc.
#include <string_view>

#include "verbalist/trainer/synthetic_frames.h"

namespace verbalist::trainer::synthetic {
namespace {

// A name in braces is a slot to be filled, and square brackets hold alternatives split by bars.
// Marks stand between blanks so that each is a token of its own, the form write_line takes: it
// writes «Thanks to» and its name and address with the full stop closed up again. The signature
// line fills two of the nine entries, so an even pick over the table meets it twice as often as
// any other frame.
constexpr std::string_view kMailFrames[] = {
    "-- {NAME} {ELECTRONIC} {STAMP}",
    "-- {NAME} {ELECTRONIC} {STAMP}",
    "[Author|Maintainer|Uploaders|Contact|Reported-by|Signed-off-by|Written by] : {NAME} "
    "{ELECTRONIC}",
    "Copyright {YEAR} {NAME} {ELECTRONIC}",
    "{NAME} {ELECTRONIC} wrote :",
    "[Thanks to|Patch by|Reported by|Fixed by] {NAME} {ELECTRONIC} .",
    "{ELECTRONIC}",
    "* {NAME} {ELECTRONIC}",
    "[Send|Mail] [bugs|patches|questions] to {ELECTRONIC} .",
};
// The quotation marks and brackets are set off by blanks too. For write_line the first quote of a
// line opens and the second closes, so this pair ends up tight around the domain, and «( see x )»
// becomes «(see x)». A frame may hold its slot twice, as in the move from one domain to another.
constexpr std::string_view kDomainFrames[] = {
    "{ELECTRONIC} [lists|hosts|keeps|has] the [species|packages|archives|mirrors] .",
    "[See|Visit|Try|Check] {ELECTRONIC} for [more|details|updates] .",
    "It was [reported|published|announced|mirrored] [by|on|at|from] {ELECTRONIC} .",
    "We moved from {ELECTRONIC} to {ELECTRONIC} .",
    "[Homepage|Source|Upstream|Website|Mirror|Download] : {ELECTRONIC}",
    "[Hosted|Available|Archived] [at|on|by] {ELECTRONIC}",
    "The list lives at \" {ELECTRONIC} \" now .",
    "( see {ELECTRONIC} )",
    "[Data|Figures|Mail|Photos] from {ELECTRONIC}",
    "{ELECTRONIC}",
    "{ELECTRONIC} .",
    "[Ask|Write to|Find] them at {ELECTRONIC} [today|instead|now]",
};
// Brackets multiply: the frame with "function" allows 6 * 4 * 4 = 96 wordings around one
// identifier. That frame is two literals joined by the compiler, so the blank that ends the first
// one is needed; without it two bracket groups would run together into one word.
constexpr std::string_view kIdentifierFrames[] = {
    "{PLAIN} [Library Functions Manual|System Calls Manual|General Commands Manual]",
    "[Call|Use|See|Run|Set] {PLAIN} [first|here|instead|to free it|on exit] .",
    "The {PLAIN} [function|option|variable|field|macro|key] [returns|sets|holds|takes] "
    "[the value|a pointer|zero|nothing] .",
    "{PLAIN}",
    "{PLAIN} [is|was] [deprecated|removed|renamed|added] .",
    "[Set|Replace] {PLAIN} [with|to] {PLAIN} .",
    "See also {PLAIN} , {PLAIN}",
    "{PLAIN} [true|false|none|yes]",
};
// Release numbers share the class DECIMAL with the two tables after this one; what differs is the
// maker paired with them in kGroups and the words around the slot.
constexpr std::string_view kReleaseFrames[] = {
    "* {PRODUCT} {DECIMAL}",
    "* {DECIMAL} is out",
    "{DECIMAL} is out .",
    "{PRODUCT} {DECIMAL} [Manual|Release Notes|Documentation|Reference]",
    "When : {DECIMAL}",
    "[Version|Release|Since] : {DECIMAL}",
    "{PRODUCT} {DECIMAL} [is out|was released|fixes it|is required] .",
    "[Upgrade|Update|Move] to {PRODUCT} {DECIMAL} .",
    "[New in|Changes in|Fixed in] {DECIMAL} :",
    "- {PRODUCT} {DECIMAL}",
};
// The changelog heading is entered twice, two of five entries, and each copy allows 7 * 3 = 21
// wordings. write_line would close up its marks, as in «pkg (1.2) unstable; urgency=low».
constexpr std::string_view kPackageVersionFrames[] = {
    "{PKG} ( {DECIMAL} ) [unstable|experimental|stable|testing|bookworm|trixie|jammy] ; "
    "[urgency=low|urgency=medium|urgency=high]",
    "{PKG} ( {DECIMAL} ) [unstable|experimental|stable|testing|bookworm|trixie|jammy] ; "
    "[urgency=low|urgency=medium|urgency=high]",
    "[Version|Installed|Candidate] : {DECIMAL}",
    "[Upgrade|Downgrade] {PKG} to {DECIMAL} .",
    "* New upstream release {DECIMAL} .",
};
// Here the DECIMAL counts things, so a noun or a verb of amount stands near it, unlike the version
// frames above.
constexpr std::string_view kMagnitudeFrames[] = {
    "They sold {DECIMAL} copies .",
    "[The town|The project|It] has {DECIMAL} [people|users|downloads|lines] .",
    "[About|Some|Over] {DECIMAL} [visitors|packages|requests] [came|were built|failed] .",
    "The [count|total|figure] rose to {DECIMAL} in {YEAR} .",
};
constexpr std::string_view kScoreFrames[] = {
    "[He|She|It|The team] scored {FRACTION} .",
    "[Rating|Score|Grade|Result] : {FRACTION}",
    "It got {FRACTION} [in the review|from critics|overall] .",
    "[Rated|It is rated] {FRACTION} by [users|critics|readers] .",
    "[Score|Rating] {FRACTION} , [well done|not bad|a record]",
};
// The date stands at the start, in the middle and at the end of these frames, with and without a
// sentence around it. The break inside "Labor Day" relies on the blank before the closing quote.
constexpr std::string_view kCalendarFrames[] = {
    "{DATE} [Epiphany|Christmas|Independence Day|New Year's Day|Valentine's Day|Halloween|Labor "
    "Day|Boxing Day|All Saints' Day|Midsummer]",
    "{DATE} [Birthday of|Death of|Wedding of] {NAME}",
    "{DATE} {NAME} [born|died|married]",
    "On {DATE} [we rest|the office is closed|the shop opens late] .",
    "[Schedule it|Meet|Call] for [Mo|Tu|We|Th|Fr|Mon|Tue|Wed|Thu|Fri] ( {DATE} ) at noon .",
    "[Mon|Tue|Wed|Thu|Fri|Monday|Friday] {DATE} [meeting|review|deadline]",
    "every [quarter|month|week] beginning {DATE}",
    "[Due|Send it|Reply] by {DATE} .",
    "[Open|Valid|Closed] until {DATE} .",
};
constexpr std::string_view kPointTimeFrames[] = {
    "Remove the alarm of {TIME}",
    "[Doors open|It opens|Service starts|The office closes] at {TIME} [daily|on weekdays|sharp] .",
    "[Breakfast|Check-in|Lunch|The talk] [is|starts] at {TIME} [today|here]",
    "{TIME} [Meeting|Standup|Review|Lecture]",
    "from {TIME} to {TIME} [daily|only]",
};
// The expression goes into {SLOT}, not into a slot named after its class CARDINAL; {NUM} is the
// separate number given as its result.
constexpr std::string_view kArithmeticFrames[] = {
    "answer the equation {SLOT}",
    "[Compute|Type|Enter|Evaluate] {SLOT} [first|here|now]",
    "{SLOT} [is|gives|makes] {NUM} .",
    "The [result|answer] of {SLOT} is {NUM} .",
};
constexpr std::string_view kNegativeFrames[] = {
    "{CARDINAL} is returned [on error|if the call fails|otherwise] .",
    "{CARDINAL} [means|disables|selects] [no limit|the default|all of them]",
    "{CARDINAL} on [failure|error]",
    "[Returns|Gives] {CARDINAL} on [failure|error] .",
    "[Set|Use] {CARDINAL} to [disable it|turn it off] .",
};
// Capitals and small letters are mixed on purpose of coverage: as_run_time_tokens compares ASCII
// letters without case, so a word the tokenizer lower-cases still finds its place in the line.
constexpr std::string_view kCapitalOrdinalFrames[] = {
    "MIRACLE ON {ORDINAL} STREET",
    "[THE|OUR] {ORDINAL} [ANNUAL|BIRTHDAY|REUNION|ANNIVERSARY|EDITION]",
    "the {ORDINAL} of [May|June|July|March]",
    "[HELD|BORN] ON THE {ORDINAL} OF [MAY|JUNE|JULY]",
    "{ORDINAL} [FLOOR|AVENUE|PLACE|ROUND]",
};
constexpr std::string_view kDecadeFrames[] = {
    "the {DATE} and {DATE}",
    "[in|since|during] the {DATE} [it grew|nothing changed|we met]",
    "[music|films|cars] of the {DATE}",
    "[BACK IN|SINCE] THE {DATE}",
};
// The frame that ends at the era letters has no {DATE} at all, so a sentence from this table need
// not contain the class of its group. The suffix after the slash names the class of that one word.
constexpr std::string_view kYearListFrames[] = {
    "in {DATE}",
    "[Editions|Reprints|Floods|Elections] [appeared|followed|came] in {DATE} .",
    "( {DATE} )",
    "[Born|Built|Rebuilt] in {DATE} .",
    // Beside a year, the letters of an era after a number stay letters.
    "[in|about|after|before] {NUM} [A.D./LETTERS|B.C./LETTERS]",
    "[In|About|After|Before] {NUM} [A.D./LETTERS|B.C./LETTERS] , then {DATE} .",
};
constexpr std::string_view kYearDashFrames[] = {
    "{DATE} .",
    "{DATE}",
};

// Each row ties a class to the maker of its slot text and to the frames around it. The class is
// also the slot's name in the frames, except for the arithmetic row, which uses {SLOT}. Classes
// repeat (DATE has four rows, DECIMAL three), so a class alone does not identify a row. A new
// table reaches callers only through a row here.
constexpr ClassFrames kGroups[] = {
    {"ELECTRONIC", make_mail_address, kMailFrames, false},
    {"ELECTRONIC", make_bare_domain, kDomainFrames, false},
    {"PLAIN", make_identifier, kIdentifierFrames, false},
    {"DECIMAL", make_release, kReleaseFrames, false},
    {"DECIMAL", make_package_version, kPackageVersionFrames, false},
    {"DECIMAL", make_magnitude_decimal, kMagnitudeFrames, false},
    {"FRACTION", make_score, kScoreFrames, false},
    {"DATE", make_month_day, kCalendarFrames, false},
    {"TIME", make_point_time, kPointTimeFrames, false},
    {"CARDINAL", make_arithmetic, kArithmeticFrames, false},
    {"CARDINAL", make_negative_number, kNegativeFrames, false},
    {"ORDINAL", make_capital_ordinal, kCapitalOrdinalFrames, false},
    {"DATE", make_decade, kDecadeFrames, false},
    {"DATE", make_year_list, kYearListFrames, false},
    {"DATE", make_year_before_dash, kYearDashFrames, false},
};

}  // namespace

// The span views the constant array above without copying it; the array has static storage, so the
// view stays valid for the whole run.
std::span<const ClassFrames> documentation_frames() {
  return kGroups;
}

}  // namespace verbalist::trainer::synthetic
