// The chain file: round trips, numbers read as typed, truncated and hostile files refused with
// their line, column and field and without a change, and the atomic save.
#include "process/chain_file.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <sstream>

#include "process/table.h"
#ifndef _WIN32
#include "tests/fileio/fixtures.h"
#endif
#include "tests/process/chain_builders.h"

namespace idcalc::process {
namespace {

namespace fs = std::filesystem;

// Every process, with values that are awkward to write: negative, four decimals, large.
Chain EveryProcess() {
  return MakeChain(
      {GivenState("Наружный", 3, "-15.0001", "80"), GivenState("B \"room\"", 4, "22", "6.4795"),
       MadeState("M", 0, Mixing{1, F4("3000.5"), F4("7000")}), MadeState("H", 2, Heating{F4("30")}),
       MadeState("A1", 3, Adiabatic{Adiabatic::Until::Humidity, F4("60.125")}),
       MadeState("A2", 3, Adiabatic{Adiabatic::Until::Temperature, F4("25")}),
       MadeState("S1", 3, Steam{Steam::Until::Moisture, F4("9")}),
       MadeState("S2", 3, Steam{Steam::Until::Humidity, F4("45")}),
       MadeState("C", 6, Coil{F4("8.5"), F4("0.1234")}),
       MadeState("R", 1, Ray{F4("-12000.0001"), F4("18")}), GivenState("D", 1, "7.3", "40"),
       GivenState("W", 5, "20", "14"), GivenState("T", 2, "2", "8")},
      "99000", "12345.6789");
}

class ChainFile : public ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(::testing::TempDir()) /
           ("idcalc_chain_" + std::string(test->name()) + "_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ASSERT_FALSE(Commit(open_, EveryProcess()));
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& text, const char* name = "chain.json") {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string Open() const {
    return ChainToJson(open_.chain) + TableJson(open_.chain, open_.calculated);
  }
  // Opens the text as a file into the open document: the message, which must leave it as it was.
  std::string Refusal(const std::string& text) {
    const std::string before = Open();
    const auto error = OpenChainFile(Write(text), open_);
    EXPECT_EQ(Open(), before);
    return MessageOr(error, "(opened)");
  }

  fs::path dir_;
  Document open_ = NewDocument();
};

TEST_F(ChainFile, ReadsBackWhatItWritesToTheRawValue) {
  const std::string text = ChainToJson(open_.chain);
  const ReadChain read = ChainFromJson(text);
  EXPECT_EQ(ChainToJson(read.chain), text);
  EXPECT_EQ(read.chain.barInput, open_.chain.barInput);
  EXPECT_EQ(read.chain.flow.raw, 123456789);
  EXPECT_EQ(std::get<Given>(read.chain.states[0].source).first.raw, -150001);
  EXPECT_EQ(std::get<Ray>(read.chain.states[9].process()->parameters).epsilon.raw, -120000001);
  EXPECT_EQ(read.stateLines.front(), 7);
  EXPECT_NE(text.find("{\"name\":\"B \\\"room\\\"\",\"inputType\":4,"), std::string::npos);

  // Through a file, into another document: the same chain and the same figures.
  const std::string path = (dir_ / "every.json").string();
  ASSERT_FALSE(SaveChainFile(path, open_.chain));
  Document other = NewDocument();
  ASSERT_FALSE(OpenChainFile(path, other));
  EXPECT_EQ(TableJson(other.chain, other.calculated), TableJson(open_.chain, open_.calculated));
}

// The kinds of version 2, awkward values again; the exhaust named like a mixing's second state.
Chain EveryNewKind() {
  Chain chain = EveryProcess();
  chain.states.push_back(MadeState("P", 0, HeatingPower{F4("12.3456")}));
  chain.states.push_back(MadeState("P2", 1, HeatingPower{F4("-3.5")}));
  chain.states.push_back(MadeState("S3", 3, SteamFlow{F4("20.0001")}));
  chain.states.push_back(MadeState("K", 1, Cooler{F4("15"), F4("0.8123")}));
  chain.states.push_back(
      MadeState("Rec", 0, Recovery{1, F4("11111.1111"), F4("0.65"), F4("0.0001")}));
  return chain;
}

TEST_F(ChainFile, AFileWithoutTheNewKindsIsWrittenAsTheFirstVersionWroteIt) {
  // Byte for byte as before: version 1, so the program before reads it.
  const std::string text = ChainToJson(open_.chain);
  EXPECT_EQ(
      text.rfind("{\n  \"format\":\"idcalc-chain\",\n  \"version\":1,\n  \"barInput\":99000,", 0),
      0u)
      << text;
  for (const char* example : {"winter.idchain.json", "winter-ashrae.idchain.json"}) {
    const std::string file = Read(fs::path(IDCALC_SOURCE_DIR) / "examples" / example);
    EXPECT_EQ(ChainToJson(ChainFromJson(file).chain), file) << example;
  }
}

TEST_F(ChainFile, TheNewKindsAreVersionTwoAndReadBackToTheRawValue) {
  const Chain chain = EveryNewKind();
  const auto refusal = Commit(open_, chain);
  ASSERT_FALSE(refusal) << refusal->what();
  const std::string text = ChainToJson(chain);
  EXPECT_NE(text.find("\"version\":2,"), std::string::npos);
  EXPECT_NE(text.find("{\"name\":\"Rec\",\"process\":\"recovery\",\"from\":\"Наружный\","
                      "\"exhaust\":\"B \\\"room\\\"\",\"flowExhaust\":11111.1111,\"etaT\":0.65,"
                      "\"etaD\":0.0001}"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("{\"name\":\"K\",\"process\":\"cooler\",\"from\":\"B \\\"room\\\"\","
                      "\"Q\":15,\"shr\":0.8123}"),
            std::string::npos);
  const ReadChain read = ChainFromJson(text);
  EXPECT_EQ(ChainToJson(read.chain), text);
  const auto& rec = std::get<Recovery>(read.chain.states.back().process()->parameters);
  EXPECT_EQ(rec.exhaust, 1u);
  EXPECT_EQ(rec.flowExhaust.raw, 111111111);
  EXPECT_EQ(std::get<HeatingPower>(read.chain.states[14].process()->parameters).power.raw, -35000);
  // A hand-written file of version 1 holding a new kind is read all the same.
  std::string older = text;
  older.replace(older.find("\"version\":2"), 11, "\"version\":1");
  EXPECT_EQ(ChainToJson(ChainFromJson(older).chain), text);
  // Each field of the new kinds is required, and a recovery needs its exhaust above it.
  std::string missing = text;
  const std::string etaD = ",\"etaD\":0.0001";
  missing.replace(missing.find(etaD), etaD.size(), "");
  EXPECT_THROW(ChainFromJson(missing), Failure);
  std::string later = text;
  const std::string exhaust = "\"exhaust\":\"B \\\"room\\\"\"";
  later.replace(later.find(exhaust), exhaust.size(), "\"exhaust\":\"Rec\"");
  try {
    ChainFromJson(later);
    FAIL() << "read";
  } catch (const Failure& e) {
    EXPECT_NE(std::string(e.what()).find("(states[17].exhaust): состояние «Rec» не задано выше"),
              std::string::npos)
        << e.what();
  }
}

TEST_F(ChainFile, TheModelIsWrittenOnlyForThePhysicalOneAndReadBack) {
  // The tables write no "model", so their files stay as before; a file without one is the tables.
  const std::string tables = ChainToJson(open_.chain);
  EXPECT_EQ(tables.find("\"model\""), std::string::npos);
  EXPECT_EQ(ChainFromJson(tables).chain.model, Model::Tables);

  Chain physical = open_.chain;
  physical.model = Model::Ashrae;
  const std::string text = ChainToJson(physical);
  EXPECT_NE(text.find("\"version\":1,\n  \"model\":\"ashrae\",\n  \"barInput\""),
            std::string::npos);
  const ReadChain read = ChainFromJson(text);
  EXPECT_EQ(read.chain.model, Model::Ashrae);
  EXPECT_EQ(ChainToJson(read.chain), text);

  // Through a file: the chain is calculated in its own model.
  const std::string path = (dir_ / "ashrae.json").string();
  ASSERT_FALSE(SaveChainFile(path, physical));
  Document other = NewDocument();
  ASSERT_FALSE(OpenChainFile(path, other));
  EXPECT_EQ(other.chain.model, Model::Ashrae);
  EXPECT_NE(TableJson(other.chain, other.calculated), TableJson(open_.chain, open_.calculated));
  const std::string explicitTables = std::string("{\"format\":\"idcalc-chain\",\"version\":1,") +
                                     "\"model\":\"tables\",\"barInput\":101325,\"flow\":1," +
                                     "\"states\":[]}";
  EXPECT_EQ(ChainFromJson(explicitTables).chain.model, Model::Tables);
}

TEST_F(ChainFile, TheTitleBlockIsOptionalAndReadBackAsTyped) {
  // A file without one (every file before it) opens with none and is written without one.
  const std::string plain = ChainToJson(open_.chain);
  EXPECT_EQ(plain.find("titleBlock"), std::string::npos);
  EXPECT_FALSE(ChainFromJson(plain).chain.titleBlock);

  Chain with = open_.chain;
  with.titleBlock = TitleBlock{"Школа № 5", "Приточная установка П1", "Иванов \"И.\"", ""};
  const std::string text = ChainToJson(with);
  const ReadChain read = ChainFromJson(text);
  ASSERT_TRUE(read.chain.titleBlock);
  EXPECT_EQ(*read.chain.titleBlock, *with.titleBlock);
  EXPECT_EQ(ChainToJson(read.chain), text);
  // Each field may be left out; anything but texts is refused with where.
  std::string partial = plain;
  partial.insert(partial.find("\"states\""), "\"titleBlock\":{\"author\":\"A\"},");
  EXPECT_EQ(ChainFromJson(partial).chain.titleBlock->author, "A");
  EXPECT_EQ(ChainFromJson(partial).chain.titleBlock->project, "");
  for (const char* bad : {"\"titleBlock\":[],", "\"titleBlock\":{\"date\":1},",
                          "\"titleBlock\":{\"sheet\":\"1\"},"}) {
    std::string file = plain;
    file.insert(file.find("\"states\""), bad);
    EXPECT_THROW(ChainFromJson(file), Failure) << bad;
  }
}

TEST_F(ChainFile, NumbersAreReadAsTheCalculatorReadsAnEntry) {
  const std::pair<const char*, std::int64_t> kNumbers[] = {
      {"20.00005", 200000},  // a tie, to even
      {"20.00015", 200002}, {"2.5e1", 250000}, {"-0", 0},
      {"1E-3", 10},         {"0.00004999", 0}, {"101325", 1013250000},
  };
  for (const auto& [text, raw] : kNumbers) {
    const std::string file =
        std::string("{\"format\":\"idcalc-chain\",\"version\":1,\"barInput\":") +
        "101325,\"flow\":" + text + ",\"states\":[]}";
    EXPECT_EQ(ChainFromJson(file).chain.flow.raw, raw) << text;
  }
}

TEST_F(ChainFile, ATruncatedFileIsRefusedAtEveryLength) {
  const std::string text = ChainToJson(EveryProcess());
  for (std::size_t n = 0; n < text.size() - 1; ++n) {
    const std::string message = Refusal(text.substr(0, n));
    EXPECT_NE(message.find("Файл «"), std::string::npos) << n;
  }
  EXPECT_EQ(Refusal(text.substr(0, 120)),
            "Файл «" + (dir_ / "chain.json").string() +
                "», строка 7, столбец 18: файл обрывается: ожидалось «\"» в конце строки");
}

struct Hostile {
  const char* name;
  std::string text;
  const char* message;  // after "Файл «…», "
};
void PrintTo(const Hostile& h, std::ostream* os) {
  *os << h.name;
}

std::string File(const std::string& states, const std::string& flow = "10000") {
  return "{\"format\":\"idcalc-chain\",\"version\":1,\"barInput\":101325,\"flow\":" + flow +
         ",\n\"states\":[" + states + "]}";
}
const std::string kA = "{\"name\":\"A\",\"inputType\":3,\"first\":20,\"second\":50}";

const Hostile kHostile[] = {
    {"Empty", "", "строка 1, столбец 1: файл пуст"},
    {"NotJson", "idcalc", "строка 1, столбец 1: ожидалось значение, а не «i»"},
    {"Comment", "// chain\n{}", "строка 1, столбец 1: ожидалось значение, а не «/»"},
    // What would turn a message's line round is named by its code, never shown.
    {"RightToLeftOverride", "\u202e{}",
     "строка 1, столбец 1: ожидалось значение, а не символ U+202E"},
    {"AnArray", "[]", "строка 1, столбец 1: ожидался объект JSON"},
    {"DeepNesting", std::string(100, '[') + std::string(100, ']'),
     "строка 1, столбец 17: вложенность глубже 16 уровней"},
    {"DeepNestingInAState", File(kA + "," + std::string(20, '[') + std::string(20, ']')),
     "строка 2, столбец 75: вложенность глубже 16 уровней"},
    {"HugeNumber", File("", "1e999"), "строка 1, столбец 63 (flow): число 1e999 вне диапазона"},
    {"NumberPastFixed4", File("", "1e300"),
     "строка 1, столбец 63 (flow): число 1e300 вне диапазона"},
    {"LongNumber", File("", std::string(41, '9')), "строка 1, столбец 63: число длиннее 40 знаков"},
    {"LeadingZero", File("", "010"), "строка 1, столбец 64: число не может начинаться с 0"},
    {"NaN", File("", "NaN"), "строка 1, столбец 63: ожидалось значение, а не «N»"},
    {"FlowAsText", File("", "\"10000\""), "строка 1, столбец 63 (flow): ожидалось число"},
    {"StatesAsObject", "{\"format\":\"idcalc-chain\",\"version\":1,\"states\":{}}",
     "строка 1, столбец 1: нет поля «barInput»"},
    {"StatesNotAnArray",
     "{\"format\":\"idcalc-chain\",\"version\":1,\"barInput\":1,\"flow\":1,\"states\":{}}",
     "строка 1, столбец 69 (states): ожидался массив"},
    {"WrongFormat", "{\"format\":\"idcalc-diagram\",\"version\":1}",
     "строка 1, столбец 11 (format): ожидалось «idcalc-chain»: это не файл цепочки"},
    {"NewerVersion", "{\"format\":\"idcalc-chain\",\"version\":3,\"future\":[]}",
     "строка 1, столбец 36 (version): версия 3 не поддерживается: программа читает версии 1 … 2"},
    {"FractionalVersion", "{\"format\":\"idcalc-chain\",\"version\":1.5}",
     "строка 1, столбец 36 (version): ожидалось целое число"},
    {"UnknownField", File(kA) + "x", "строка 2, столбец 62: лишний текст после конца JSON: «x»"},
    {"UnknownRootField",
     "{\"format\":\"idcalc-chain\",\"version\":1,\"colour\":1,\"barInput\":1,\"flow\":1,"
     "\"states\":[]}",
     "строка 1, столбец 47 (colour): неизвестное поле «colour»"},
    {"DuplicateKey", File("", "1,\"flow\":2"), "строка 1, столбец 65: поле «flow» повторяется"},
    {"TrailingComma", File(kA + ","), "строка 2, столбец 61: ожидалось значение, а не «]»"},
    {"NameAsNumber", File("{\"name\":5,\"inputType\":3,\"first\":20,\"second\":50}"),
     "строка 2, столбец 19 (states[0].name): ожидалась строка"},
    {"InputTypeZero", File("{\"name\":\"A\",\"inputType\":0,\"first\":20,\"second\":50}"),
     "строка 2, столбец 35 (states[0].inputType): ожидалось целое число от 1 до 5"},
    {"InputTypeFraction", File("{\"name\":\"A\",\"inputType\":3.0,\"first\":20,\"second\":50}"),
     "строка 2, столбец 35 (states[0].inputType): ожидалось целое число"},
    {"MissingSecond", File("{\"name\":\"A\",\"inputType\":3,\"first\":20}"),
     "строка 2, столбец 11 (states[0]): нет поля «second»"},
    {"GivenAndProcess",
     File(kA + ",{\"name\":\"B\",\"inputType\":3,\"process\":\"heating\",\"from\":\"A\"}"),
     "строка 2, столбец 61 (states[1]): поля «inputType» и «process» вместе: состояние задаётся "
     "одним из них"},
    {"NeitherGivenNorProcess", File("{\"name\":\"A\"}"),
     "строка 2, столбец 11 (states[0]): нет поля «inputType» или «process»"},
    {"UnknownProcess", File(kA + ",{\"name\":\"B\",\"process\":\"boil\",\"from\":\"A\"}"),
     "строка 2, столбец 83 (states[1].process): неизвестный процесс «boil»"},
    {"UnknownProcessField",
     File(kA + ",{\"name\":\"B\",\"process\":\"heating\",\"from\":\"A\",\"t2\":30,\"t3\":1}"),
     "строка 2, столбец 117 (states[1].t3): неизвестное поле «t3» у процесса «heating»"},
    {"BothTargets",
     File(kA + ",{\"name\":\"B\",\"process\":\"adiabatic\",\"from\":\"A\",\"t2\":15,\"F2\":90}"),
     "строка 2, столбец 61 (states[1]): нужно одно из полей «t2» и «F2»"},
    {"AStartBelow", File("{\"name\":\"B\",\"process\":\"heating\",\"from\":\"A\",\"t2\":30}," + kA),
     "строка 2, столбец 50 (states[0].from): состояние «A» не задано выше в цепочке"},
    {"ANameTwice", File(kA + "," + kA),
     "строка 2, столбец 69 (states[1].name): имя «A» уже занято"},
    {"BadUtf8", File("{\"name\":\"\xD0\x41\",\"inputType\":3,\"first\":20,\"second\":50}"),
     "строка 2, столбец 20: неверная последовательность UTF-8 в строке"},
    {"LoneSurrogate", File("{\"name\":\"\\ud800\",\"inputType\":3,\"first\":20,\"second\":50}"),
     "строка 2, столбец 26: первая половина суррогатной пары без второй"},
    {"ControlCharacter", File("{\"name\":\"a\tb\",\"inputType\":3,\"first\":20,\"second\":50}"),
     "строка 2, столбец 21: управляющий символ в строке (байт 0x09)"},
    {"NulInAName", File("{\"name\":\"a\\u0000\",\"inputType\":3,\"first\":20,\"second\":50}"),
     "строка 2, столбец 19 (states[0].name): управляющий символ в имени"},
    {"ARefusedProcess",
     File(kA + ",\n{\"name\":\"B\",\"process\":\"steam\",\"from\":\"A\",\"F2\":120}"),
     "строка 3 (states[1]): Состояние «B»: Паровое увлажнение: F₂ = 120 % выше 100 %"},
    {"UnknownModel",
     "{\"format\":\"idcalc-chain\",\"version\":1,\"model\":\"ideal\",\"barInput\":1,"
     "\"flow\":1,\"states\":[]}",
     "строка 1, столбец 46 (model): неизвестная модель «ideal»: ожидалось «tables» или «ashrae»"},
    {"ModelAsNumber",
     "{\"format\":\"idcalc-chain\",\"version\":1,\"model\":1,\"barInput\":1,\"flow\":1,"
     "\"states\":[]}",
     "строка 1, столбец 46 (model): ожидалась строка"},
    // Regressions: the line of a file with CR-only or CR LF breaks, and the calculator's English
    // fault text inside the chain's Russian message.
    {"CrOnlyLineBreaks", "{\"format\":\"idcalc-chain\",\r\"version\":1,\r\r\"barInput\":x}",
     "строка 4, столбец 12: ожидалось значение, а не «x»"},
    {"CrLfLineBreaks", "{\r\n\"format\":\"idcalc-chain\",\r\n\"version\":1,\r\n\"barInput\":x}",
     "строка 4, столбец 12: ожидалось значение, а не «x»"},
    {"TheLowestFirstValue",
     File("{\"name\":\"A\",\"inputType\":4,\"first\":-922337203685477.5808,\"second\":50}"),
     "строка 2 (states[0]): Состояние «A»: недопустимая операция при расчёте: значения вне его "
     "пределов"},
    {"ANegativeFlow", File(kA, "-1"),
     "цепочка: Расход G = -1 кГ/ч вне диапазона 0 … 10000000 кГ/ч"},
};

class HostileFile : public ChainFile, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileFile, IsRefusedWithWhereAndWhyAndChangesNothing) {
  const Hostile& h = GetParam();
  EXPECT_EQ(Refusal(h.text), "Файл «" + (dir_ / "chain.json").string() + "», " + h.message);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFile, ::testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });

// FIFOs, devices, modes and the C library's reasons are POSIX's; Windows has its own in
// tests/fileio/write_file_win_test.cpp.
#ifndef _WIN32
TEST_F(ChainFile, FilesTooLargeOrNotThereOrNotFilesAreRefused) {
  const std::string before = Open();
  const std::string big = Write(std::string(kMaxChainFileBytes + 1, ' '), "big.json");
  EXPECT_EQ(OpenChainFile(big, open_)->message(), "«" + big + "»: файл больше 1048576 байт");
  const std::string missing = (dir_ / "missing.json").string();
  EXPECT_EQ(OpenChainFile(missing, open_)->message(),
            "Не удалось открыть «" + missing + "»: Нет такого файла или каталога");
  EXPECT_EQ(OpenChainFile(dir_.string(), open_)->message(),
            "«" + dir_.string() + "» — не обычный файл");
  // A FIFO and a device are refused at once, never waited on or read.
  const std::string fifo = (dir_ / "fifo.json").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  for (const std::string& special : {fifo, std::string("/dev/zero")}) {
    const auto message = test::WithinSeconds(5, [&] {
      Document doc = NewDocument();
      return MessageOr(OpenChainFile(special, doc), "opened");
    });
    ASSERT_TRUE(message) << special << " did not return";
    EXPECT_EQ(*message, "«" + special + "» — не обычный файл");
  }
  // A thousand and one states.
  std::string states = kA;
  for (int i = 1; i <= 1000; ++i)
    states += ",{\"name\":\"A" + std::to_string(i) + "\",\"inputType\":1,\"first\":1,\"second\":1}";
  EXPECT_EQ(Refusal(File(states)), "Файл «" + (dir_ / "chain.json").string() +
                                       "», строка 2, столбец 10 (states): больше 1000 состояний");
  EXPECT_EQ(Open(), before);
}

TEST_F(ChainFile, SavingReplacesTheFileWholeAndKeepsItsPermissions) {
  const fs::path path = dir_ / "winter.json";
  std::ofstream(path) << "old";
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_FALSE(SaveChainFile(path.string(), open_.chain));
  EXPECT_EQ(Read(path), ChainToJson(open_.chain));
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // Nothing else is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

  // Through a symbolic link, the file it names is replaced and the link stays.
  const fs::path link = dir_ / "link.json";
  fs::create_symlink(path, link);
  Chain other = open_.chain;
  other.flow = F4("1");
  ASSERT_FALSE(SaveChainFile(link.string(), other));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(path), ChainToJson(other));
}
#endif  // _WIN32

TEST_F(ChainFile, AFailedSaveLeavesWhatWasThereAndNoTemporaryFile) {
  // Into a folder that does not exist.
  const std::string nowhere = (dir_ / "no" / "chain.json").string();
#ifdef _WIN32
  const std::string reason = "Системе не удается найти указанный путь";
#else
  const std::string reason = "Нет такого файла или каталога";
#endif
  EXPECT_EQ(SaveChainFile(nowhere, open_.chain)->message(),
            "Не удалось записать файл «" + nowhere + "»: " + reason);
  // Over a folder: refused, and no temporary file is left.
  const fs::path folder = dir_ / "folder.json";
  fs::create_directory(folder);
  EXPECT_EQ(SaveChainFile(folder.string(), open_.chain)->message(),
            "Не удалось записать файл «" + folder.string() + "»: это каталог");
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace idcalc::process
