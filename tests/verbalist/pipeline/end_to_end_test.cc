// The verbalist program as it is started: a fresh process per request, with the shipped model
// and word list laid out next to it (scripts/layout).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path kProgram = VERBALIST_PROGRAM;

struct Outcome {
  int status = -1;
  std::string out, err;
};

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs `program` with one argument; `environment` replaces the environment when given.
Outcome run(const fs::path& program, const std::string& text,
            const std::vector<std::string>* environment = nullptr) {
  // Named per process: ctest may run the tests of this file side by side.
  const std::string stem = "verbalist_" + std::to_string(getpid());
  const fs::path out_path = fs::path(::testing::TempDir()) / (stem + "_out.txt");
  const fs::path err_path = fs::path(::testing::TempDir()) / (stem + "_err.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  std::string program_text = program.string();
  std::vector<char*> argv = {program_text.data(), const_cast<char*>(text.c_str()), nullptr};
  std::vector<char*> envp;
  if (environment) {
    for (const auto& e : *environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
  }
  pid_t pid = 0;
  Outcome o;
  const int spawned = posix_spawn(&pid, program_text.c_str(), &actions, nullptr, argv.data(),
                                  environment ? envp.data() : environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return o;
  int wait_status = 0;
  waitpid(pid, &wait_status, 0);
  o.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  o.out = read_file(out_path);
  o.err = read_file(err_path);
  fs::remove(out_path);
  fs::remove(err_path);
  return o;
}

bool has_model() {
  return fs::exists(kProgram.parent_path() / "models" / "xgb_modelV3");
}
bool has_word_list() {
  return fs::exists(kProgram.parent_path() / "nltk_data");
}

// A folder of its own holding a copy of the program and, if asked, the shipped model.
class CopiedProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / ("verbalist_copy_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::copy_file(kProgram, dir_ / "verbalist");
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path program() const { return dir_ / "verbalist"; }

  fs::path dir_;
};

// A line and what verbalist says for it: status 0 and exactly `spoken` on standard output.
struct SpokenCase {
  std::string text, spoken;
};

void expect_spoken(std::span<const SpokenCase> cases) {
  for (const auto& c : cases) {
    const Outcome o = run(kProgram, c.text);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, c.spoken) << c.text;
  }
}

TEST(EndToEnd, SpeaksAShortText) {
  if (!has_model()) GTEST_SKIP() << "no model next to " << kProgram;
  const Outcome o = run(kProgram, "Hello, world.");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, "Hello, world.\n");
}

TEST(EndToEnd, KeepsOneLineBreakBetweenLines) {
  if (!has_model()) GTEST_SKIP() << "no model next to " << kProgram;
  const Outcome o = run(kProgram, "\n  Good morning\n\n\n \t \nGood night  \n");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 2) << o.out;
  EXPECT_NE(o.out.front(), '\n');
}

TEST(EndToEnd, LowerCasesEnglishWordsInCapitals) {
  if (!has_model() || !has_word_list())
    GTEST_SKIP() << "no model or word list next to " << kProgram;
  const Outcome o = run(kProgram, "HELLO THERE");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out, "hello there\n");
}

// Started with standard input closed, as some service managers start programs, the program's
// first file gets descriptor 0, which is a file like any other.
TEST(EndToEnd, RunsWithStandardInputClosed) {
  if (!has_model() || !has_word_list())
    GTEST_SKIP() << "no model or word list next to " << kProgram;
  const int saved = dup(0);
  close(0);
  const Outcome o = run(kProgram, "HELLO THERE");
  if (saved >= 0) {
    dup2(saved, 0);
    close(saved);
  }
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out, "hello there\n");
}

// Numbers the model classes as cardinals, decimals, fractions and ordinals are read aloud.
TEST(EndToEnd, ReadsNumbersAloud) {
  if (!has_model()) GTEST_SKIP() << "no model next to " << kProgram;
  const SpokenCase cases[] = {
      {"It has 3 rooms and 2.5 baths, 1/2 of them new.",
       "It has three rooms and two point five baths, one half of them new.\n"},
      {"She has 12 cats.", "She has twelve cats.\n"},
      {"Louis XIV was king.", "Louis the fourteenth was king.\n"},
      {"Yes,! he said (page 5).", "Yes! he said, page five.\n"},
  };
  expect_spoken(cases);
}

// Days, months, years and decades the model classes as dates are read aloud.
TEST(EndToEnd, ReadsDatesAloud) {
  if (!has_model()) GTEST_SKIP() << "no model next to " << kProgram;
  const SpokenCase cases[] = {
      {"He was born on 5 May 1990.", "He was born on the fifth of may nineteen ninety.\n"},
      {"He was born on 5 Jan '05.", "He was born on the fifth of january o five.\n"},
      {"On November 4, 2004 the law passed.",
       "On november fourth two thousand four the law passed.\n"},
      {"It was built in the 1990s.", "It was built in the nineteen nineties.\n"},
      {"It opened in 1850 and closed in 2010.",
       "It opened in eighteen fifty and closed in twenty ten.\n"},
      {"Born Jan 5, 2009 in town.", "Born january fifth two thousand nine in town.\n"},
      {"The report of 25/12/2005 says so.",
       "The report of the twenty fifth of december two thousand five says so.\n"},
      {"It happened in 2005-12-25 maybe.",
       "It happened in the twenty fifth of december two thousand five maybe.\n"},
  };
  expect_spoken(cases);
}

// Amounts of money, measures, letter sequences and British spellings, as a reader says them.
TEST(EndToEnd, ReadsMoneyMeasuresAndLettersAloud) {
  if (!has_model()) GTEST_SKIP() << "no model next to " << kProgram;
  const SpokenCase cases[] = {
      {"It costs $5.", "It costs five dollars.\n"},
      {"The ticket was $3.50 and the book £12.",
       "The ticket was three dollars and fifty cents and the book twelve pounds.\n"},
      {"He paid $1.50 for it.", "He paid one dollar and fifty cents for it.\n"},
      {"It cost 5 usd.", "It cost five u s dollars.\n"},
      {"The rope is 12 km long and weighs 5 kg.",
       "The rope is twelve kilometers long and weighs five kilograms.\n"},
      {"The BBC and the FBI met.", "The bee bee see and the eff bee ai met.\n"},
      {"He worked at IBM's office.", "He worked at ai bee m's office.\n"},
      {"The colour of the theatre.", "The color of the theater.\n"},
  };
  expect_spoken(cases);
}

// Amounts with a magnitude are one amount; words spelled like currency codes stay words; a
// decade after a prefix is a decade; marks after a word are all kept.
TEST(EndToEnd, ReadsBookAndNewsWritingAloud) {
  if (!has_model() || !has_word_list())
    GTEST_SKIP() << "no model or word list next to " << kProgram;
  const SpokenCase cases[] = {
      {"$10 million", "ten million dollars\n"},
      {"It cost $5m last year.", "It cost five million dollars last year.\n"},
      {"They raised €5m.", "They raised five million euros.\n"},
      {"Add 1 cup of milk.", "Add one cup of milk.\n"},
      {"It costs 5 all told.", "It costs five all told.\n"},
      {"the mid-1990s", "the mid nineteen nineties\n"},
      {"[in 634 A.D.]", "[in six hundred thirty four aey dee.]\n"},
      {"1.--Italian", "one., Italian\n"},
  };
  expect_spoken(cases);
}

// Times the model classes as TIME are read aloud. The tokenizer splits "am", "pm" and a zone
// off a clock time into tokens of their own, read by other verbalisers: those lines are
// checked up to the time's reading.
TEST(EndToEnd, ReadsTimesAloud) {
  if (!has_model()) GTEST_SKIP() << "no model next to " << kProgram;
  struct Case {
    std::string text, spoken_start;
  };
  const Case cases[] = {
      {"The record is 1:30.5 now.",
       "The record is one minute thirty seconds and five hundred milliseconds now.\n"},
      {"He ran it in 2:05:30.", "He ran it in two hours five minutes and thirty seconds.\n"},
      {"Doors open at 18:00.", "Doors open at eighteen hundred.\n"},
      {"The train leaves at 10:30 am.", "The train leaves at ten thirty "},
      {"We met at 3:00pm.", "We met at three o'clock "},
      {"It starts at 14:00 UTC.", "It starts at fourteen hundred "},
  };
  for (const auto& c : cases) {
    const Outcome o = run(kProgram, c.text);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(o.out.starts_with(c.spoken_start)) << c.text << " -> " << o.out;
  }
}

TEST(EndToEnd, ReadsWebAddressesAndTelephonesAloud) {
  if (!has_model()) GTEST_SKIP() << "no model next to " << kProgram;
  const std::string example = "ee axe aey am pee aell ee";
  const SpokenCase cases[] = {
      {"Call 1-800-555-0199 today.",
       "Call one, eight o o, five five five, o one nine nine today.\n"},
      {"See www.example.com today.",
       "See double yoo double yoo double yoo dot " + example + " dot com today.\n"},
      {"Mail info@example.org.", "Mail ai en eff o at " + example + " dot o ar gee.\n"},
      {"Mail info@example.org now.", "Mail ai en eff o at " + example + " dot o ar gee now.\n"},
      {"Visit http://example.com/a-b.",
       "Visit eightch tee tee pee colon slash slash " + example + " dot com slash aey dash bee.\n"},
      {"Visit http://example.com/a-b now.", "Visit eightch tee tee pee colon slash slash " +
                                                example + " dot com slash aey dash bee now.\n"},
      // Spelled, not a web-address reading: "com" runs into the spelled "s l a s h".
      {"See www.example.com/page today.",
       "See double yoo double yoo double yoo dot " + example +
           " dot see o am ass aell aey ass eightch pee aey gee ee today.\n"},
  };
  expect_spoken(cases);
  // The tokenizer reads a dash between two numbers as a range («ages 5-10»), so no telephone
  // number reaches the model here; both numbers are still there (the model takes 1234 for a
  // year).
  const Outcome range = run(kProgram, "Call 555-1234 now.");
  EXPECT_EQ(range.status, 0) << range.err;
  EXPECT_EQ(range.out, "Call five hundred fifty five to twelve thirty four now.\n");
}

// House and road numbers are read aloud. The tokenizer cuts a road name from its number
// («I 95» -> «i», «95»), so the model classes these numbers as cardinals; the words of the
// other tokens are left to their own verbalisers.
TEST(EndToEnd, ReadsAddressesAloud) {
  if (!has_model()) GTEST_SKIP() << "no model next to " << kProgram;
  struct Case {
    std::string text, spoken_end;
  };
  const Case cases[] = {
      {"He lives at 221 Baker Street.", " two hundred twenty one Baker Street.\n"},
      {"Take I 95 north.", " ninety five north.\n"},
  };
  for (const auto& c : cases) {
    const Outcome o = run(kProgram, c.text);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(o.out.ends_with(c.spoken_end)) << c.text << " -> " << o.out;
  }
}

// Book lines: eras, ranges of years at a line's edges, short years and decades, numbers in
// single quotes, Roman numerals after capital words that are none, and addresses in angle
// brackets.
TEST(EndToEnd, ReadsTheNumbersAndAddressesOfBooks) {
  if (!has_model() || !has_word_list())
    GTEST_SKIP() << "no model or word list next to " << kProgram;
  const SpokenCase cases[] = {
      {"In 740 B.C. the city fell.", "In seven hundred forty bee see. the city fell.\n"},
      {"(1812-1882)", "eighteen twelve to eighteen eighty two,\n"},
      {"Darwin (1812-1882) wrote it.",
       "Darwin, eighteen twelve to eighteen eighty two, wrote it.\n"},
      {"THE BOY, 1727-1741", "the boy, seventeen twenty seven to seventeen forty one\n"},
      {"Music of the '80s was loud.", "Music of the eighties was loud.\n"},
      {"He left in '59.", "He left in fifty nine.\n"},
      {"It was dated 'Nov. 9, 1769' in ink.",
       "It was dated ' november ninth seventeen sixty nine' in ink.\n"},
      {"He paid '500' for it.", "He paid ' five hundred' for it.\n"},
      {"[1720.]", "[ seventeen twenty.]\n"},
      {"The list [4, 5, 6] is sorted.", "The list [ four, five, six] is sorted.\n"},
      {"I'm reading Chapter IV now.", "I'm reading Chapter the fourth now.\n"},
      {"In A.D. 1066 and Henry VIII died.",
       "In aey dee. ten sixty six and Henry the eighth died.\n"},
      {"Mail <toddy@debian.org> now.",
       "Mail < tee o dee dee wye at dee ee bee ai aey en dot o ar gee > now.\n"},
      {"See <http://example.com/a> now.",
       "See < eightch tee tee pee colon slash slash ee axe aey am pee aell ee dot com slash aey "
       "> now.\n"},
  };
  expect_spoken(cases);
}

// Other genres than the encyclopaedia: ordinal days in dates, large counts, words joined by
// dashes, version numbers and identifiers, headings in capitals, and units after large counts.
TEST(EndToEnd, ReadsTheDatesNumbersAndHeadingsOfOtherGenres) {
  if (!has_model() || !has_word_list())
    GTEST_SKIP() << "no model or word list next to " << kProgram;
  const SpokenCase cases[] = {
      {"on November 7th, 1917", "on november seventh nineteen seventeen\n"},
      {"MARCH 7th, 1835.", "march seventh eighteen thirty five.\n"},
      {"It ends on 29th November 2021 we think.",
       "It ends on the twenty ninth of november twenty twenty one we think.\n"},
      {"on 7th November 1917", "on the seventh of november nineteen seventeen\n"},
      {"a profit of 4,000,000 francs", "a profit of four million francs\n"},
      {"some 37,657,000 square miles",
       "some thirty seven million six hundred fifty seven thousand square miles\n"},
      {"will be disappointed—particularly Tom", "will be disappointed—particularly Tom\n"},
      {"before!—you", "before!—you\n"},
      {"Support for 5.1 was added.", "Support for five point one was added.\n"},
      {"CVE-2025-0167", "see vee ee two o two five o one six seven\n"},
      {"CATALOGUE OF MY BOOKS", "catalogue of my BOOKS\n"},
      {"See note 7.]", "See note seven.]\n"},
      {"a £2bn deal", "a two billion pounds deal\n"},
      {"Pour 3/4 cup sugar in.", "Pour three quarters cup sugar in.\n"},
  };
  expect_spoken(cases);
}

// Software documentation: e-mail addresses in changelog trailers, version numbers with every
// point, package versions with their revision and epoch, and "in" before a quoted word.
TEST(EndToEnd, ReadsTheAddressesAndVersionsOfSoftwareDocumentation) {
  if (!has_model() || !has_word_list())
    GTEST_SKIP() << "no model or word list next to " << kProgram;
  const SpokenCase cases[] = {
      {"-- Jane Roe <frodo@debian.org>  Tue, 26 Jan 2021 10:05:25 +0200",
       "-, Jane Roe < eff ar o dee o at dee ee bee ai aey en dot o ar gee > Tue, the twenty "
       "sixth of january twenty twenty one ten hours five minutes and twenty five seconds plus o "
       "two o o\n"},
      {"<gnarlson@debian.org>",
       "< gee en aey ar aell ass o en at dee ee bee ai aey en dot o ar gee >\n"},
      {"Author: Jane Roe <memsize@videotron.ca>",
       "Author, Jane Roe < am ee am ass ai zett ee at vee ai dee ee o tee ar o en dot see aey >\n"},
      {"Version: 1.5.2", "Version, one point five point two\n"},
      {"Patch 8.2.0289", "Patch eight point two point o two eight nine\n"},
      {"1.2.3", "one point two point three\n"},
      {"When: 1.17.x", "When, one point one seven axe\n"},
      {"2.2lbs", "two point two pounds\n"},
      {"libglu (9.0.2-1) unstable; urgency=medium",
       "libglu, nine point o point two dash one, unstable, urgency equals medium\n"},
      {"She turned 30 in '05.", "She turned thirty in o five.\n"},
      {"He scored 30 in \"the final\".", "He scored thirty in the final.\n"},
      {"a 12 in. pipe", "a twelve inches. pipe\n"},
      {"it is 12 in", "it is twelve inches\n"},
  };
  expect_spoken(cases);
}

// Documentation, manual pages and calendars: addresses whatever the model ranks first, bare
// domains, identifiers kept as words, versions, month/day dates, numbers after marks and the
// numbers of lists, scores, products and decades.
TEST(EndToEnd, ReadsDocumentationManualPagesAndCalendars) {
  if (!has_model() || !has_word_list())
    GTEST_SKIP() << "no model or word list next to " << kProgram;
  const SpokenCase cases[] = {
      {"<jsmith@debian.org>",
       "< jay ass am ai tee eightch at dee ee bee ai aey en dot o ar gee >\n"},
      {"See opensecrets.org for more.",
       "See o pee ee en ass ee see ar ee tee ass dot o ar gee for more.\n"},
      {"BioLib.cz lists the species.", "bee ai o aell ai bee dot see zett lists the species.\n"},
      {"It was reported by nl.newsbank.com.",
       "It was reported by en aell dot en ee double yoo ass bee aey en kay dot com.\n"},
      {"We moved from gmail.com to proton.me.",
       "We moved from gee am aey ai aell dot com to pee ar o tee o en dot am ee.\n"},
      {"pthread_setconcurrency(3)  Library Functions Manual",
       "pthread_setconcurrency, three, Library Functions Manual\n"},
      {"EVP_PKEY_CTX_new(3)", "EVP_PKEY_CTX_new, three,\n"},
      {"production_publication:", "production_publication:\n"},
      {"{WOMBAT}.", "{wombat}.\n"},
      {"libx11 (2:1.8.4-2) unstable",
       "libx eleven, two colon one point eight point four dash two, unstable\n"},
      {"01/06 Epiphany", "january sixth Epiphany\n"},
      {"On 01/06 we rest.", "On january sixth we rest.\n"},
      {"12/25 Christmas", "december twenty fifth Christmas\n"},
      {"07/04 Independence Day", "july fourth Independence Day\n"},
      {"Schedule it for Tu (2/22) at 5 pm.",
       "Schedule it for Tu, february twenty second, at five pee am.\n"},
      {"every quarter beginning 3/20", "every quarter beginning march twentieth\n"},
      {"* MariaDB 10.1", "* MariaDB ten point one\n"},
      {"-1 is returned.", "minus one is returned.\n"},
      {"* 10.1 is out", "* ten point one is out\n"},
      {"ICU 72.1 Manual", "ICU seventy two point one Manual\n"},
      {"They sold 1.2 million copies.", "They sold one point two million copies.\n"},
      {"He scored 98/100.", "He scored ninety eight one hundredths.\n"},
      {"0/0", "zero over zero\n"},
      {"MIRACLE ON 42ND STREET", "miracle on forty second street\n"},
      {"the 60's and 70's", "the sixties and seventies\n"},
      {"in 1803, 1825, 1838 and 1847",
       "in eighteen o three, eighteen twenty five, eighteen thirty eight and eighteen forty "
       "seven\n"},
      {"1862--September 22, emancipation announced.",
       "the twenty second of september eighteen sixty two, emancipation announced.\n"},
      {"answer the equation 8*7", "answer the equation eight times seven\n"},
      {"Remove the alarm of 9.00 a.m.", "Remove the alarm of nine o'clock aey am.\n"},
  };
  expect_spoken(cases);
}

TEST(EndToEnd, CompletesALongText) {
  if (!has_model()) GTEST_SKIP() << "no model next to " << kProgram;
  std::string text;
  while (text.size() < 120 * 1024)
    text += "On May 5, 2019 the 3 cats ran 5 km for $20, didn't they? ";
  const Outcome o = run(kProgram, text);
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_GT(o.out.size(), text.size() / 2);
  EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 1);
}

// The lines of a text, classified together, read as each line does alone.
TEST(EndToEnd, ReadsEveryLineOfATextAsItReadsItAlone) {
  if (!has_model() || !has_word_list())
    GTEST_SKIP() << "no model or word list next to " << kProgram;
  const std::vector<std::string> lines = {
      "She has 12 cats.",    "THE HOUSE has 3 rooms!!!",     "a",
      "Louis XIV was king.", "It cost $20 on May 5, 2019 .", "wow ?!?!",
      "1/2 of 2.5 km"};
  std::string text, alone;
  for (const auto& line : lines) {
    text += line + "\n";
    const Outcome o = run(kProgram, line);
    ASSERT_EQ(o.status, 0) << o.err;
    alone += o.out;
  }
  const Outcome together = run(kProgram, text);
  EXPECT_EQ(together.status, 0) << together.err;
  EXPECT_EQ(together.out, alone);
}

TEST_F(CopiedProgram, FailsCleanlyWithoutAModel) {
  // The model is loaded once, for the first line with tokens, which need not be the first.
  for (const std::string text : {"Hello", " \t \nHello\nthere"}) {
    const Outcome missing = run(program(), text);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("xgb_modelV3"), std::string::npos) << missing.err;
  }

  fs::create_directories(dir_ / "models");
  std::ofstream(dir_ / "models" / "xgb_modelV3") << "not a model";
  for (const std::string text : {"Hello", " \t \nHello\nthere"}) {
    const Outcome broken = run(program(), text);
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.out, "");
    EXPECT_NE(broken.err.find("xgb_modelV3"), std::string::npos) << broken.err;
  }

  // Nothing to classify, so no model is needed.
  EXPECT_EQ(run(program(), " \n ").out, "\n");
}

// Former bug: a model with a few bytes changed crashed the boosting library or sent it into an
// endless loop; a FIFO in its place blocked the run for ever. Each is now a message naming it.
TEST_F(CopiedProgram, RefusesACorruptModelOrOneThatIsNoFile) {
  if (!has_model()) GTEST_SKIP() << "no model next to " << kProgram;
  const fs::path shipped = kProgram.parent_path() / "models";
  const fs::path model = dir_ / "models" / "xgb_modelV3";
  fs::create_directories(model.parent_path());
  fs::copy_file(shipped / "xgb_modelV3.sum", dir_ / "models" / "xgb_modelV3.sum");
  std::string bytes = read_file(shipped / "xgb_modelV3");
  bytes[bytes.size() / 3] ^= 0x01;
  std::ofstream(model, std::ios::binary) << bytes;
  Outcome o = run(program(), "3 cats");
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.err.find(model.string() + ": the model file is corrupt"), std::string::npos) << o.err;

  fs::remove(model);
  ASSERT_EQ(mkfifo(model.c_str(), 0600), 0);
  o = run(program(), "3 cats");
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.err.find(model.string() + ": not a regular file"), std::string::npos) << o.err;
}

TEST_F(CopiedProgram, FailsCleanlyWithoutTheWordList) {
  const std::vector<std::string> environment = {"HOME=" + dir_.string(), "NLTK_DATA="};
  const Outcome o = run(program(), "Hello THERE", &environment);
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err.rfind("LookupError: ", 0), 0u) << o.err;
}

}  // namespace
