// Tested by trainer_test.cc. Each class, and each written form of other genres, has a few
// sentence frames, written as synthetic_frames.h describes ({SLOT} in the neutral frames).
#include "verbalist/trainer/synthetic_sentences.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "verbalist/trainer/synthetic_frames.h"
#include "verbalist/trainer/synthetic_tokens.h"

namespace verbalist::trainer {
namespace {

using synthetic::ClassFrames;
using synthetic::Pieces;
using synthetic::Random;

// Labels arrive here from three places: the literals in this file, the label of a group, and the
// text after the slash in a frame word such as «ISBN/LETTERS». None of them is checked before the
// call, so a new frame or group has to spell its label as class_number_of expects.
int cls(std::string_view label) {
  return class_number_of(label);
}

// A mark has to stand between blanks, as in « .», to become a piece of its own that make_sentence
// may attach or keep apart. Where a frame runs over two literals, the first must end in a blank,
// or the words on either side fuse. Two {TIME} slots call the maker twice, so they get separate
// times.
constexpr std::string_view kTimeFrames[] = {
    "The [meeting|concert|match|service|lecture] [starts|begins|ends] at {TIME} on "
    "[Monday|Friday|Sunday] .",
    "Doors open at {TIME} and the [show|game|sale] [begins|starts] at {TIME} .",
    "The [train|bus|ferry|flight] to {CITY} [leaves|departs|arrives] at {TIME} every day .",
    "He finished the [race|marathon|course] in {TIME} , a new record .",
    "By {TIME} the [streets|shops|roads] were empty .",
    "The [shop|museum|library|office] is open from {TIME} to {TIME} .",
    "The [broadcast|attack|storm|fire] [began|started|ended] at {TIME} local time .",
    "[She|He|They|We] woke up at {TIME} and left for [work|school|town] .",
    "At {TIME} , the [police|crowd|team] [arrived|left|gathered] .",
    "[Lunch|Dinner|Breakfast] is served until {TIME} .",
};
// {CITY}, {YEAR} and {NUM} bring tokens with their own classes (PLAIN, DATE, CARDINAL) into an
// ADDRESS sentence. The two cities of one frame are drawn independently and can come out the same.
constexpr std::string_view kAddressFrames[] = {
    "The {ADDRESS} [road|motorway|highway|route] runs [north|south|east|west] from {CITY} .",
    "Traffic on the {ADDRESS} was [heavy|light|slow] this [morning|evening] .",
    "Take the {ADDRESS} towards {CITY} and turn [left|right] .",
    "The [village|town|farm] lies on the {ADDRESS} between {CITY} and {CITY} .",
    "The {ADDRESS} [motorway|road|bypass] was opened in {YEAR} .",
    "Follow the {ADDRESS} for {NUM} [miles|kilometres] .",
    "[Junction|Exit] {NUM} of the {ADDRESS} is closed .",
    "The crash closed the {ADDRESS} near {CITY} .",
};
constexpr std::string_view kFractionFrames[] = {
    "About {FRACTION} of the [voters|members|people|workers] [stayed|voted|agreed] .",
    "Add {FRACTION} [cup|teaspoon|pound|ounce] of [sugar|salt|flour|butter] and stir .",
    "The [company|state|family|bank] owns {FRACTION} of the shares .",
    "Only {FRACTION} of the [land|forest|city|island] is [farmed|protected|built] .",
    "The [ratio|result|score] was {FRACTION} in their favour .",
    "Roughly {FRACTION} of all [students|players|cars] passed the test in {YEAR} .",
    "[He|She|It] [ate|sold|lost] {FRACTION} of the [cake|crop|money] .",
    "The [pipe|board|screw] is {FRACTION} [inch|inches] wide .",
};
// «ISBN/LETTERS» gives the token «ISBN» the class LETTERS; without the slash part the word would
// be labeled PLAIN.
constexpr std::string_view kTelephoneFrames[] = {
    "[Call|Phone|Ring|Dial] {TELEPHONE} for more information .",
    "The [phone|telephone|fax|office] number is {TELEPHONE} .",
    "For tickets , [ring|call] {TELEPHONE} before [noon|Friday] .",
    "Contact the [office|club|school|hotel] on {TELEPHONE} or by mail .",
    "ISBN/LETTERS {TELEPHONE}",
    "The book was published in {YEAR} , ISBN/LETTERS {TELEPHONE} .",
    "[London|Oxford|Penguin|Random] , {YEAR} , ISBN/LETTERS {TELEPHONE} .",
    "[Bookings|Enquiries|Reservations] on {TELEPHONE} .",
};
// A choice may hold blanks: «[He|She|The firm]» yields either one token or the two tokens «The»
// and «firm», each labeled PLAIN.
constexpr std::string_view kMoneyFrames[] = {
    "The [house|company|painting|car|team] [sold|was sold] for {MONEY} last year .",
    "[Tickets|Seats|Meals|Rooms] cost {MONEY} each .",
    "The [project|school|club|museum] received {MONEY} in [funding|grants|donations] .",
    "[He|She|The firm] was fined {MONEY} by the court in {CITY} .",
    "[Revenue|Profit|Spending|Debt] [rose|fell|grew] to {MONEY} in {YEAR} .",
    "The [film|book|album|game] earned {MONEY} [worldwide|in total] .",
    "[They|We|Investors] paid {MONEY} for [it|the land|the rights] .",
    "It costs {MONEY} .",
    "The [deal|contract|bid] is worth {MONEY} .",
    "[He|She] [spent|lost|raised|saved] {MONEY} on the [campaign|house|trip] .",
};
constexpr std::string_view kDigitFrames[] = {
    "The aircraft was a Boeing {DIGIT} .",
    "The runway is designated {DIGIT} .",
    "It is also known as [Base|Unit|Site|Area] {DIGIT} .",
    "The [model|serial|part] number is {DIGIT} .",
    "[She|He] drove the {DIGIT} in the race at {CITY} .",
    "The bill {DIGIT} passed the senate .",
    "[Agent|Room|Locker|Track] {DIGIT} was [empty|ready|closed] .",
};
// The colon in «[Source|Link|Website] : {ELECTRONIC}» is a word of its own with the class PUNCT.
// With attached punctuation the sentence starts with the PLAIN token «Source:», otherwise with
// «Source» and «:».
constexpr std::string_view kElectronicFrames[] = {
    "[Visit|See|Try|Check] {ELECTRONIC} for [details|more|updates] .",
    "The [report|paper|list|video] is available at {ELECTRONIC} .",
    "More information can be found on {ELECTRONIC} .",
    "[Send|Mail|Address] your [questions|letters|entries] to {ELECTRONIC} .",
    "According to {ELECTRONIC} , the [event|game|show] was cancelled .",
    "Retrieved from {ELECTRONIC} in {YEAR} .",
    "{ELECTRONIC} [reported|said|wrote] that the [deal|plan] had failed .",
    "[Source|Link|Website] : {ELECTRONIC}",
    // Addresses in running text, as the tokenizer hands them on whole.
    "[Visit|See|Try|Open] {ELECTRONIC} [now|today|soon|instead] .",
    "[Mail|Write to|Contact] {ELECTRONIC} [now|today|for help] .",
    "The [site|page|address] {ELECTRONIC} [lists|has|shows] the [results|dates|rules] .",
};
constexpr std::string_view kDecimalFrames[] = {
    "The [index|share|price|rate] fell {DECIMAL} points on Friday .",
    "[He|She] had a batting average of {DECIMAL} .",
    "The population grew by {DECIMAL} [million|percent|thousand] [people|last year] .",
    "The value was about {DECIMAL} in {YEAR} .",
    "A magnitude {DECIMAL} earthquake struck {CITY} .",
    "[Her|His|Their] score of {DECIMAL} set a new record .",
    "The [ratio|average|rating|factor] is {DECIMAL} .",
    "[It|The number] [rose|fell|changed] to {DECIMAL} .",
};
constexpr std::string_view kMeasureFrames[] = {
    "The [river|road|wall|bridge|tunnel] is {MEASURE} long .",
    "The trail climbs {MEASURE} over the first section .",
    "The [car|boat|bag|stone|bell] weighs {MEASURE} .",
    "The engine produces {MEASURE} at full power .",
    "The [town|lake|station|farm] lies {MEASURE} [north|south|east|west] of {CITY} .",
    "It has a top speed of {MEASURE} .",
    "[He|She|They] [ran|walked|drove|swam] {MEASURE} in [a day|an hour|total] .",
    "The [drive|card|disk|plant] has a capacity of {MEASURE} .",
};
// Dates written in figures only: the recorded data holds very few of them.
constexpr std::string_view kDateFrames[] = {
    "The [report|letter|decision|order] of {DATE} [says|shows|states] so .",
    "[Signed|Dated|Issued|Published] {DATE} .",
    "On {DATE} the [law|deal|treaty|bridge] was [passed|signed|opened] .",
    "[Retrieved|Accessed|Archived] {DATE} .",
    "The [meeting|match|election|hearing] [took place|was held|ended] on {DATE} in {CITY} .",
    "[He|She] was born on {DATE} .",
    "Last updated {DATE} .",
};
// Frames of other genres than the recorded data: books, letters, diaries and software
// documentation.
constexpr std::string_view kWrittenDateFrames[] = {
    "The [letter|note|diary|entry|order] is dated {DATE} .",
    "On {DATE} the [ship|army|party|family] [left|arrived|sailed] .",
    "{DATE} .",
    "{DATE} , [Sunday|evening|morning] .",
    "[Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday] , {DATE} .",
    "[MONDAY|TUESDAY|WEDNESDAY|THURSDAY|FRIDAY|SATURDAY|SUNDAY] , {DATE} .",
    "{CITY} , {DATE} .",
    "[He|She|We|They] [came|wrote|returned] on {DATE} and [stayed|left] .",
    "It [starts|ends] on {DATE} [we think|as planned|at last] .",
    "{DATE} -- [We|I|They] [met|left|wrote] at [noon|home|once] .",
    "By {DATE} , the [snow|rain|work|war] had [stopped|ended] .",
    "[Since|Until|After|Before] {DATE} [nothing|little|much] [changed|happened] .",
};
constexpr std::string_view kCountFrames[] = {
    "The [estate|company|city|fishery] [earned|lost|made] {CARDINAL} [francs|crowns|pounds] "
    "[a year|in all] .",
    "[Nearly|About|Some|Over] {CARDINAL} [prisoners|men|people|soldiers] were [taken|killed|saved] "
    ".",
    "There were {CARDINAL} , all [living|working|waiting] [there|nearby] .",
    "The [mills|bakeries|farms] used {CARDINAL} [barrels|tons|bushels] of [flour|coal|grain] .",
    "[It|The state|The region] covers {CARDINAL} square miles .",
    "The [war|flood|fire] [destroyed|built|cost] {CARDINAL} [houses|lives|acres] .",
    "{CARDINAL} [copies|trees|sheep|letters] [were sold|were planted|arrived] .",
};
// One {LIST} becomes several tokens, for instance «[», «3,» and «17]». The opening bracket comes
// from the maker and is not choice syntax, because only the text of the frame is searched for
// choices, never the made-up tokens.
constexpr std::string_view kListFrames[] = {
    "The [list|array|set|vector] {LIST} [is sorted|holds the values|has no gaps] .",
    "[Pages|Items|Steps|Rows|Years] {LIST} [were skipped|are missing|changed] .",
    "{LIST} [is|was] the [answer|result|default] .",
    "[It|The call] [returns|prints|gives] {LIST} [here|again|at once] .",
};
constexpr std::string_view kCompoundFrames[] = {
    "[He|She|They] will be {COMPOUND} [glad|sorry|disappointed] .",
    "[It|That] was a {COMPOUND} [gun|wall|pipe|board|trip] .",
    "a {COMPOUND} [race|drive|walk|journey]",
    "a {COMPOUND} [gun|wall|pipe|board] [was|is] [ready|here|fired|built] .",
    "[Tom|Mary|Anne|John] said {COMPOUND} you [know|see] .",
    "The {COMPOUND} [rule|limit|plan] [applies|holds] .",
};
constexpr std::string_view kSoftwareFrames[] = {
    "Patch {VERSION} [fixes|adds|removes] [this|the bug|support] .",
    "Support for {VERSION} was [added|removed|dropped] .",
    "[Version|Release|Revision] {VERSION} [is out|was tagged|fixes a crash] .",
    "[See|Fixed|Reported as] {VERSION} [for details|in this release|today] .",
    "[Build|Use|Install] a {VERSION} [build|binary|library] .",
    "[Requires|Needs|Uses] {VERSION} or later .",
    "[The file|The text|Input] [is|must be] {VERSION} [encoded|only] .",
    "[GCC|Bash|Python|Perl|LLVM|Qt|GTK|Linux|Ruby|PHP|OpenSSL|Boost] {VERSION} [is|was] "
    "[the default|out|required|dropped] .",
    "a {VERSION} [build|binary|port] [is|was] [ready|needed|added]",
};
// Some headings end without a mark, as titles do. The «--» between two headings counts as a mark
// too: in the attached form it is added to the last token of the first heading, which stays PLAIN.
constexpr std::string_view kHeadingFrames[] = {
    "{HEADING}",
    "{HEADING} .",
    "CHAPTER {NUM} : {HEADING}",
    "CHAPTER {ROMAN} . {HEADING}",
    "{HEADING} , {YEAR} .",
    "{HEADING} -- {HEADING}",
    "{NUM} : {HEADING}",
    "PART {ROMAN} {HEADING}",
    "{HEADING} , [Sir|Madam|Friends] , [is|was] here .",
};
// Frames that say nothing about the class, so that the token's own shape has to decide.
constexpr std::string_view kNeutralFrames[] = {
    "[It|This|That] was {SLOT} .",
    "[See|Note|Read] {SLOT} [below|above|again] .",
    "The [entry|line|item|answer] [reads|shows|says] {SLOT} .",
    "[They|We|People] [wrote|gave|noted] {SLOT} on the [form|list|sign] .",
    "{SLOT} , [said|wrote|added] [the|a] [reporter|clerk|source] .",
};

// The label serves synthetic_classes alone; the class of a token comes from the piece its maker
// returns. So make_version can sit under DECIMAL and still yield LETTERS, DATE and DIGIT for
// «CVE-2025-0167». A label may repeat, as DATE does, and each entry then gets its own share of
// sentences. The order matters: the groups draw from one random stream, so an entry put in the
// middle changes the sentences after it. None of these entries sets `neutral`, so they use the
// default, true.
constexpr ClassFrames kClasses[] = {
    {"TIME", synthetic::make_time, kTimeFrames},
    {"ADDRESS", synthetic::make_address, kAddressFrames},
    {"FRACTION", synthetic::make_fraction, kFractionFrames},
    {"TELEPHONE", synthetic::make_telephone, kTelephoneFrames},
    {"MONEY", synthetic::make_money, kMoneyFrames},
    {"DIGIT", synthetic::make_digit, kDigitFrames},
    {"ELECTRONIC", synthetic::make_electronic, kElectronicFrames},
    {"DECIMAL", synthetic::make_decimal, kDecimalFrames},
    {"MEASURE", synthetic::make_measure, kMeasureFrames},
    {"DATE", synthetic::make_date, kDateFrames},
    {"DATE", synthetic::make_written_date, kWrittenDateFrames},
    {"CARDINAL", synthetic::make_large_number, kCountFrames},
    {"CARDINAL", synthetic::make_bracketed_list, kListFrames},
    {"PLAIN", synthetic::make_compound, kCompoundFrames},
    {"DECIMAL", synthetic::make_version, kSoftwareFrames},
    {"PLAIN", synthetic::make_heading, kHeadingFrames},
};

// A filler city is returned as one piece, so a name of two words would come out as a single token
// with a blank inside it.
constexpr std::array<std::string_view, 10> kCities = {
    "London", "Paris", "Boston", "Leeds", "Dublin", "Austin", "Perth", "Oslo", "Madrid", "Denver"};

// The tokenizer's rewrites spell these out, so the run-time tokens are plain words.
constexpr std::array<std::string_view, 10> kRomanNumerals = {"II",   "III", "IV", "VI",  "VII",
                                                             "VIII", "IX",  "XI", "XIV", "XX"};

// Decides between PUNCT and PLAIN for fixed words of a frame: «--» and «:» are marks, while one
// letter or digit anywhere makes the word PLAIN. An empty word would count as a mark, but
// frame_words hands on none.
bool is_punctuation(std::string_view word) {
  // The bytes are read as unsigned because std::isalnum is undefined for negative values other
  // than EOF, which a plain char may hold in UTF-8 text.
  for (unsigned char c : word) {
    // A byte from 0x80 up belongs to a character outside ASCII, so a word with an accented letter
    // is PLAIN. The same holds for a dash such as «—», which is therefore not recognized as a mark
    // here.
    if (std::isalnum(c) || c >= 0x80) return false;
  }
  return true;
}

// The words of a frame, cut at blanks outside the brackets of a choice.
std::vector<std::string_view> frame_words(std::string_view frame) {
  // The words are views into the frame, not copies, so the text of the frame has to outlive them.
  std::vector<std::string_view> words;
  std::size_t start = 0;
  int depth = 0;
  // The index runs one past the last character so that the final word, which no blank follows, is
  // also stored. The end test in the condition below must come first, as it keeps frame[i] from
  // being read out of range.
  for (std::size_t i = 0; i <= frame.size(); ++i) {
    if (i == frame.size() || (frame[i] == ' ' && depth == 0)) {
      // Nothing is stored when two blanks meet or the frame starts or ends with one, so no empty
      // word reaches expand.
      if (i > start) words.push_back(frame.substr(start, i - start));
      start = i + 1;
    } else if (frame[i] == '[') {
      // Brackets in a frame must pair up. After one that is never closed the depth stays above
      // zero, and the rest of the frame becomes a single word.
      ++depth;
    } else if (frame[i] == ']') {
      --depth;
    }
  }
  return words;
}

// The pieces one word of a frame stands for.
Pieces expand(std::string_view word, const ClassFrames& frames, Random& r) {
  // The length test leaves «[]» to be treated as a fixed word, and guarantees that at least one
  // choice is found below.
  if (word.size() > 2 && word.front() == '[' && word.back() == ']') {  // one of the choices
    std::vector<std::string_view> choices;
    for (std::size_t start = 1; start < word.size();) {
      // When no «|» is left, find returns npos, the largest value, and the minimum picks the
      // closing bracket instead. For «[a|b c]», 7 characters long, the cuts fall at 2 and 6,
      // giving «a» and «b c»; start then becomes 7 and the loop ends. Inner brackets are not
      // considered, so choices cannot be nested.
      const std::size_t end = std::min(word.find('|', start), word.size() - 1);
      choices.push_back(word.substr(start, end - start));
      start = end + 1;
    }
    Pieces pieces;
    const std::string_view choice = choices[r.below(static_cast<int>(choices.size()))];
    // Each part goes through expand again, so a choice may contain slots and «word/CLASS» as well
    // as plain words. The recursion ends because a part is always shorter than the bracketed word
    // it came from.
    for (const std::string_view part : frame_words(choice)) {  // a choice may hold several words
      for (auto& piece : expand(part, frames, r)) pieces.push_back(std::move(piece));
    }
    return pieces;
  }
  if (word.size() > 2 && word.front() == '{' && word.back() == '}') {
    const std::string_view slot = word.substr(1, word.size() - 2);
    // The filler names are compared before the maker of the group is called, so a group cannot use
    // one of them, such as {YEAR}, as the name for its own token.
    if (slot == "CITY") return {{std::string(r.pick(kCities)), cls("PLAIN")}};
    if (slot == "YEAR") return {{std::to_string(r.between(1900, 2024)), cls("DATE")}};
    if (slot == "NUM") return {{std::to_string(r.between(2, 99)), cls("CARDINAL")}};
    if (slot == "ROMAN") return {{std::string(r.pick(kRomanNumerals)), cls("PLAIN")}};
    if (slot == "NAME") return synthetic::make_person_name(r);
    if (slot == "STAMP") return synthetic::make_date_stamp(r);
    if (slot == "PRODUCT") return synthetic::make_product_name(r);
    if (slot == "PKG") return synthetic::make_package_name(r);
    // The name is not compared with the label of the group: {TIME}, {SLOT} and any other name not
    // listed above all stand for a fresh token from the maker. This is what lets the neutral
    // frames serve every group.
    return frames.make(r);
  }
  // The cut is at the first slash, so a fixed word cannot itself contain one: «and/or» would ask
  // for a class named «or». Made-up tokens such as «98/100» are not affected, since they come from
  // the makers and never pass through here.
  if (const auto slash = word.find('/'); slash != std::string_view::npos) {
    return {{std::string(word.substr(0, slash)), cls(word.substr(slash + 1))}};
  }
  return {{std::string(word), cls(is_punctuation(word) ? "PUNCT" : "PLAIN")}};
}

// An opening bracket belongs to what follows it; brackets and quotes stay tokens of their own,
// as the tokenizer cuts them off an address.
bool is_bracket_or_quote(std::string_view mark) {
  // Only single characters match, so «--», «,» and «.» can still be attached to the word before
  // them.
  return mark.size() == 1 && std::string_view("[()<>\"'").find(mark[0]) != std::string_view::npos;
}

// Fills three parallel vectors: tokens, classes and joined must grow together, as entry i of each
// describes the same token. The random draws happen in a fixed order (frame, punctuation form,
// then the words from left to right), so an added or moved draw changes the sentences that a seed
// produces.
LabeledSentence make_sentence(const ClassFrames& frames, Random& r) {
  const std::string_view frame =
      frames.neutral && r.chance(25)
          ? kNeutralFrames[r.below(std::size(kNeutralFrames))]
          : frames.frames[r.below(static_cast<int>(frames.frames.size()))];
  // The tokenizer leaves a comma or full stop on the word before it; the recorded data
  // splits it off. Half of the sentences take each form.
  const bool attach_punctuation = r.chance(50);
  LabeledSentence sentence;
  for (const std::string_view word : frame_words(frame)) {
    for (auto& piece : expand(word, frames, r)) {
      // A mark that its maker already joined, such as the «)» of a manual section, stays a token
      // of its own, as does a mark with no token before it. An attached mark leaves the class of
      // its host unchanged: «450» CARDINAL and «.» PUNCT become «450.» CARDINAL.
      if (attach_punctuation && piece.class_number == cls("PUNCT") && !piece.joined &&
          !is_bracket_or_quote(piece.token) && !sentence.tokens.empty()) {
        // «P.M.» ending a sentence keeps its one full stop.
        if (!(piece.token == "." && sentence.tokens.back().ends_with('.')))
          sentence.tokens.back() += piece.token;
        // This also covers the full stop dropped after «P.M.»: whether added or dropped, the mark
        // gets no entry in any of the three vectors, which keeps them the same length.
        continue;
      }
      // The text is moved out of the piece here, so anything that needs piece.token has to come
      // before this line.
      sentence.tokens.push_back(std::move(piece.token));
      sentence.classes.push_back(piece.class_number);
      sentence.joined.push_back(piece.joined);
    }
  }
  return sentence;
}

// The groups of the rare classes and the other genres, then those of documentation: a group
// added at the end leaves the sentences of the groups before it as they were.
std::vector<ClassFrames> all_groups() {
  // The entries are copied, but their spans still refer to the frame arrays, so those must stay
  // alive while the groups are in use.
  std::vector<ClassFrames> groups(std::begin(kClasses), std::end(kClasses));
  const auto documentation = synthetic::documentation_frames();
  groups.insert(groups.end(), documentation.begin(), documentation.end());
  return groups;
}

}  // namespace

// Gives the class of each group label once, in order of first appearance; DATE is listed once
// although two groups above carry it. Classes that appear only on side tokens of a sentence are
// not gathered, because labels are looked at and not pieces.
std::vector<int> synthetic_classes() {
  std::vector<int> classes;
  for (const ClassFrames& frames : all_groups()) {
    if (std::ranges::find(classes, cls(frames.label)) == classes.end()) {
      classes.push_back(cls(frames.label));
    }
  }
  return classes;
}

// The count applies to a group, not to a class: with per_class 100, the two DATE groups above give
// 200 sentences between them. About a quarter of a group's sentences use neutral frames where the
// group allows it. One generator, seeded once, runs through all groups, so a different count also
// changes the sentences of the groups after the first. A count of zero or less gives an empty
// list.
std::vector<LabeledSentence> synthetic_sentences(int per_class, std::uint64_t seed) {
  Random r(seed);
  std::vector<LabeledSentence> sentences;
  // Class after class, so that every tenth sentence held out for scoring takes a tenth of each
  // class, however many classes there are.
  for (const ClassFrames& frames : all_groups()) {
    for (int i = 0; i < per_class; ++i) sentences.push_back(make_sentence(frames, r));
  }
  return sentences;
}

}  // namespace verbalist::trainer
