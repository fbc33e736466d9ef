// The currency tables and the flat lists drawn from them. Tested by
// tests/verbalist/pipeline/tables_test.cc.
#include "verbalist/en_normalize_funcs/currency_dicts.h"

#include <algorithm>
#include <iterator>

namespace verbalist {

CurrencyTable::CurrencyTable(std::vector<Row> rows) {
  rows_.reserve(rows.size());
  index_.reserve(rows.size());
  for (const auto& row : rows) {
    // As in a dictionary built row by row: a repeated key takes the later value and keeps
    // its first place.
    auto [it, inserted] = index_.emplace(row.first, rows_.size());
    if (inserted) {
      rows_.push_back(row);
    } else {
      rows_[it->second].second = row.second;
    }
  }
}

std::optional<std::string_view> CurrencyTable::find(std::string_view key) const {
  auto it = index_.find(key);
  if (it == index_.end()) return std::nullopt;
  return rows_[it->second].second;
}

const CurrencyTable& currency_dict() {
  static const CurrencyTable table({
      {"$", "dollars"},  {"¢", "cents"},         {"£", "pounds"},   {"¥", "yens"},
      {"₣", "francs"},   {"₤", "liras"},         {"₧", "pesetas"},  {"€", "euros"},
      {"₹", "rupees"},   {"₩", "wons"},          {"₴", "hryvnias"}, {"₯", "drachmas"},
      {"₮", "tugriks"},  {"₰", "german pennys"}, {"₲", "guaranis"}, {"₱", "pesos"},
      {"₳", "australs"}, {"₵", "cedis"},         {"₭", "kips"},     {"₪", "new sheqels"},
      {"₫", "dong"},
  });
  return table;
}

const CurrencyTable& currency_code_dict() {
  // Several codes share a name; "dash" is the one four-letter code.
  static const CurrencyTable table({
      {"aed", "united arab emirates dirhams"},
      {"afn", "afghan afghanis"},
      {"all", "albanian leks"},
      {"amd", "armenian drams"},
      {"ang", "netherlands antillean guilders"},
      {"aoa", "angolan kwanzas"},
      {"ars", "argentine pesos"},
      {"aud", "australian dollars"},
      {"awg", "aruban florins"},
      {"azn", "azerbaijani manats"},
      {"bam", "bosnia and herzegovina convertible marks"},
      {"bbd", "barbados dollars"},
      {"bdt", "bangladeshi takas"},
      {"bgn", "bulgarian levs"},
      {"bhd", "bahraini dinars"},
      {"bif", "burundian francs"},
      {"bmd", "bermudian dollars"},
      {"bnd", "brunei dollars"},
      {"bob", "bolivianos"},
      {"bov", "bolivian mvdol s"},
      {"brl", "brazilian reals"},
      {"bsd", "bahamian dollars"},
      {"btn", "bhutanese ngultrums"},
      {"bwp", "botswana pulas"},
      {"byn", "belarusian rubles"},
      {"bzd", "belize dollars"},
      {"cad", "canadian dollars"},
      {"cdf", "congolese francs"},
      {"che", "w i r euros"},
      {"chf", "swiss francs"},
      {"chw", "wirfrancs"},
      {"clf", "unidad de fomentos"},
      {"clp", "chilean pesos"},
      {"cny", "chinese yuans"},
      {"cop", "colombian pesos"},
      {"cou", "unidad de valor reals"},
      {"crc", "costa rican colons"},
      {"cuc", "cuban convertible pesos"},
      {"cup", "cuban pesos"},
      {"cve", "cape verdean escudos"},
      {"czk", "czech korunas"},
      {"djf", "djiboutian francs"},
      {"dkk", "danish krones"},
      {"dop", "dominican pesos"},
      {"dzd", "algerian dinars"},
      {"egp", "egyptian pounds"},
      {"ern", "eritrean nakfas"},
      {"etb", "ethiopian birrs"},
      {"eur", "euros"},
      {"fjd", "fiji dollars"},
      {"fkp", "falkland islands pounds"},
      {"gbp", "pound sterlings"},
      {"gel", "georgian laris"},
      {"ghs", "ghanaian cedis"},
      {"gip", "gibraltar pounds"},
      {"gmd", "gambian dalasis"},
      {"gnf", "guinean francs"},
      {"gtq", "guatemalan quetzals"},
      {"gyd", "guyanese dollars"},
      {"hkd", "hong kong dollars"},
      {"hnl", "honduran lempiras"},
      {"hrk", "croatian kunas"},
      {"htg", "haitian gourdes"},
      {"huf", "hungarian forints"},
      {"idr", "indonesian rupiahs"},
      {"ils", "israeli new shekels"},
      {"inr", "indian rupees"},
      {"iqd", "iraqi dinars"},
      {"irr", "iranian rials"},
      {"isk", "icelandic kronas"},
      {"jmd", "jamaican dollars"},
      {"jod", "jordanian dinars"},
      {"jpy", "japanese yens"},
      {"kes", "kenyan shillings"},
      {"kgs", "kyrgyzstani soms"},
      {"khr", "cambodian riels"},
      {"kmf", "comoro francs"},
      {"kpw", "north korean wons"},
      {"krw", "south korean wons"},
      {"kwd", "kuwaiti dinars"},
      {"kyd", "cayman islands dollars"},
      {"kzt", "kazakhstani tenges"},
      {"lak", "lao kips"},
      {"lbp", "lebanese pounds"},
      {"lkr", "sri lankan rupees"},
      {"lrd", "liberian dollars"},
      {"lsl", "lesotho lotis"},
      {"lyd", "libyan dinars"},
      {"mad", "moroccan dirhams"},
      {"mdl", "moldovan leus"},
      {"mga", "malagasy ariarys"},
      {"mkd", "macedonian denars"},
      {"mmk", "myanmar kyats"},
      {"mnt", "mongolian togrogs"},
      {"mop", "macanese patacas"},
      {"mru", "mauritanian ouguiyas"},
      {"mur", "mauritian rupees"},
      {"mvr", "maldivian rufiyaas"},
      {"mwk", "malawian kwachas"},
      {"mxn", "mexican pesos"},
      {"mxv", "mexican unidad de inversions"},
      {"myr", "malaysian ringgits"},
      {"mzn", "mozambican meticals"},
      {"nad", "namibian dollars"},
      {"ngn", "nigerian nairas"},
      {"nio", "nicaraguan cordobas"},
      {"nok", "norwegian krones"},
      {"npr", "nepalese rupees"},
      {"nzd", "new zealand dollars"},
      {"omr", "omani rials"},
      {"pab", "panamanian balboas"},
      {"pen", "peruvian sols"},
      {"pgk", "papua new guinean kinas"},
      {"php", "philippine pesos"},
      {"pkr", "pakistani rupees"},
      {"pln", "polish zlotys"},
      {"pyg", "paraguayan guaranis"},
      {"qar", "qatari riyals"},
      {"ron", "romanian leus"},
      {"rsd", "serbian dinars"},
      {"rub", "russian rubles"},
      {"rwf", "rwandan francs"},
      {"sar", "saudi riyals"},
      {"sbd", "solomon islands dollars"},
      {"scr", "seychelles rupees"},
      {"sdg", "sudanese pounds"},
      {"sek", "swedish kronas"},
      {"sgd", "singapore dollars"},
      {"shp", "saint helena pounds"},
      {"sll", "sierra leonean leones"},
      {"sos", "somali shillings"},
      {"srd", "surinamese dollars"},
      {"ssp", "south sudanese pounds"},
      {"stn", "sao tomae and principe dobras"},
      {"svc", "salvadoran colons"},
      {"syp", "syrian pounds"},
      {"szl", "swazi lilangenis"},
      {"thb", "thai bahts"},
      {"tjs", "tajikistani somonis"},
      {"tmt", "turkmenistan manats"},
      {"tnd", "tunisian dinars"},
      {"top", "tongan paʻangas"},
      {"try", "turkish liras"},
      {"ttd", "trinidad and tobago dollars"},
      {"twd", "new taiwan dollars"},
      {"tzs", "tanzanian shillings"},
      {"uah", "ukrainian hryvnias"},
      {"ugx", "ugandan shillings"},
      {"usd", "u s dollars"},
      {"usn", "u s dollar next days"},
      {"uyi", "uruguay peso en unidades indexadas"},
      {"uyu", "uruguayan pesos"},
      {"uyw", "unidad previsionals"},
      {"uzs", "uzbekistan soms"},
      {"ves", "venezuelan bolivar soberanos"},
      {"vnd", "vietnamese dongs"},
      {"vuv", "vanuatu vatus"},
      {"wst", "samoan talas"},
      {"xaf", "central african c f a francs"},
      {"xag", "silver ounces"},
      {"xau", "gold ounces"},
      {"xba", "european composite units"},
      {"xbb", "european monetary units"},
      {"xbc", "bitcoin plus"},
      {"xbd", "european unit of account seventeens"},
      {"xcd", "east caribbean dollars"},
      {"xdr", "special drawing rights"},
      {"xof", "west african c f a francs"},
      {"xpd", "palladiums"},
      {"xpf", "c f p francs"},
      {"xpt", "platinums"},
      {"xsu", "sucres"},
      {"xts", "code reserved for testings"},
      {"xua", "a d b unit of accounts"},
      {"xxx", "no currencys"},
      {"yer", "yemeni rials"},
      {"zar", "south african rands"},
      {"zmw", "zambian kwachas"},
      {"zwl", "zimbabwean dollars"},
      {"cnh", "chinese yuans"},
      {"ggp", "guernsey pounds"},
      {"imp", "isle of man pounds"},
      {"jep", "jersey pounds"},
      {"kid", "kiribati dollars"},
      {"nis", "israeli new shekels"},
      {"ntd", "new taiwan dollars"},
      {"prb", "transnistrian rubles"},
      {"sls", "somaliland shillings"},
      {"rmb", "chinese yuans"},
      {"tvd", "tuvalu dollars"},
      {"zwb", "zimbabwean bonds"},
      {"dash", "dashs"},
      {"eth", "ethers"},
      {"vtc", "vertcoins"},
      {"xbt", "bitcoins"},
      {"xlm", "stellar lumens"},
      {"xmr", "moneros"},
      {"xrp", "x r ps"},
      {"zec", "z cashs"},
      {"adf", "andorran francs"},
      {"adp", "andorran pesetas"},
      {"afa", "afghan afghanis"},
      {"aok", "angolan kwanzas"},
      {"aon", "angolan new kwanzas"},
      {"aor", "angolan kwanza reajustados"},
      {"arl", "argentine peso leys"},
      {"arp", "argentine peso argentinos"},
      {"ara", "argentine australs"},
      {"ats", "austrian schillings"},
      {"azm", "azerbaijani manats"},
      {"bad", "bosnia and herzegovina dinars"},
      {"bef", "belgian francs"},
      {"bgl", "bulgarian levs"},
      {"bop", "bolivian pesos"},
      {"brb", "brazilian cruzeiros"},
      {"brc", "brazilian cruzados"},
      {"brn", "brazilian cruzado novos"},
      {"bre", "brazilian cruzeiros"},
      {"brr", "brazilian cruzeiro reals"},
      {"byb", "belarusian rubles"},
      {"byr", "belarusian rubles"},
      {"csd", "serbian dinars"},
      {"csk", "czechoslovak korunas"},
      {"cyp", "cypriot pounds"},
      {"ddm", "east german marks"},
      {"dem", "german marks"},
      {"ecs", "ecuadorian sucres"},
      {"ecv", "ecuadorunidad de valor constantes"},
      {"eek", "estonian kroons"},
      {"esa", "spanish peseta account as"},
      {"esb", "spanish peseta account bs"},
      {"esp", "spanish pesetas"},
      {"fim", "finnish markkas"},
      {"frf", "french francs"},
      {"gne", "guinean sylis"},
      {"ghc", "ghanaian cedis"},
      {"gqe", "equatorial guinean ekweles"},
      {"grd", "greek drachmas"},
      {"gwp", "guinea-bissau pesos"},
      {"hrd", "croatian dinars"},
      {"iep", "irish pounds"},
      {"ilp", "israeli liras"},
      {"ilr", "israeli shekels"},
      {"isj", "icelandic old kronas"},
      {"itl", "italian liras"},
      {"laj", "lao kips"},
      {"ltl", "lithuanian litas"},
      {"luf", "luxembourg francs"},
      {"lvl", "latvian lats"},
      {"maf", "moroccan francs"},
      {"mcf", "monegasque francs"},
      {"mgf", "malagasy francs"},
      {"mkn", "old macedonian denars"},
      {"mlf", "mali francs"},
      {"mvq", "maldivian rupees"},
      {"mro", "mauritanian ouguiyas"},
      {"mxp", "mexican pesos"},
      {"mzm", "mozambican meticals"},
      {"mtl", "maltese liras"},
      {"nic", "nicaraguan cordobas"},
      {"nlg", "dutch guilders"},
      {"peh", "peruvian old sols"},
      {"pei", "peruvian intis"},
      {"plz", "polish zlotys"},
      {"pte", "portuguese escudos"},
      {"rol", "romanian leus"},
      {"rur", "russian rubles"},
      {"sdd", "sudanese dinars"},
      {"sdp", "sudanese old pounds"},
      {"sit", "slovenian tolars"},
      {"skk", "slovak korunas"},
      {"sml", "san marinese liras"},
      {"srg", "suriname guilders"},
      {"std", "sao tome and principe dobras"},
      {"sur", "soviet union rubles"},
      {"tjr", "tajikistani rubles"},
      {"tmm", "turkmenistani manats"},
      {"tpe", "portuguese timorese escudos"},
      {"trl", "turkish liras"},
      {"uak", "ukrainian karbovanets"},
      {"ugs", "ugandan shillings"},
      {"uss", "u s dollar same days"},
      {"uyp", "uruguay pesos"},
      {"uyn", "uruguay new pesos"},
      {"val", "vatican liras"},
      {"veb", "venezuelan bolivars"},
      {"vef", "venezuelan bolivar fuertes"},
      {"xeu", "european currency units"},
      {"xfo", "gold francs"},
      {"xfu", "u i c francs"},
      {"ydd", "south yemeni dinars"},
      {"yud", "yugoslav dinars"},
      {"yun", "yugoslav dinars"},
      {"yur", "yugoslav dinars"},
      {"yuo", "yugoslav dinars"},
      {"yug", "yugoslav dinars"},
      {"yum", "yugoslav dinars"},
      {"zal", "south african financial rands"},
      {"zmk", "zambian kwachas"},
      {"zrz", "zairean zaires"},
      {"zrn", "zairean new zaires"},
      {"zwc", "rhodesian dollars"},
      {"zwd", "zimbabwean dollars"},
      {"zwn", "zimbabwean dollars"},
      {"zwr", "zimbabwean dollars"},
  });
  return table;
}

const CurrencyTable& number_abbrev_dict() {
  static const CurrencyTable table({
      {"k", "thousand"},
      {"m", "million"},
      {"b", "billion"},
      {"t", "trillion"},
      {"q", "quadrillion"},
  });
  return table;
}

const CurrencyTable& combined_dict() {
  static const CurrencyTable table([] {
    std::vector<CurrencyTable::Row> rows = currency_code_dict().rows();
    const auto& magnitudes = number_abbrev_dict().rows();
    rows.insert(rows.end(), magnitudes.begin(), magnitudes.end());
    return rows;
  }());
  return table;
}

const CurrencyTable& magnitude_abbrev_dict() {
  static const CurrencyTable table({{"bn", "billion"}, {"tn", "trillion"}});
  return table;
}

bool is_english_word_code(std::string_view code) {
  // The codes of currency_code_dict, in its order, that the shipped English word list holds,
  // and "all", which that list leaves out with the other commonest words of English.
  static constexpr std::string_view kWordCodes[] = {
      "all", "bam",  "bob", "cad", "che", "cop", "cup", "dop", "gel", "gip",
      "lak", "mad",  "mop", "pen", "rub", "sar", "top", "try", "yer", "zar",
      "imp", "dash", "ara", "bad", "bop", "cyp", "sit", "sur",
  };
  return std::find(std::begin(kWordCodes), std::end(kWordCodes), code) != std::end(kWordCodes);
}

const std::vector<std::string_view>& currency_codes() {
  static const std::vector<std::string_view> list = [] {
    std::vector<std::string_view> out;
    for (const auto& [sign, name] : currency_dict().rows()) out.push_back(sign);
    return out;
  }();
  return list;
}

const std::vector<std::string_view>& currency_units() {
  static const std::vector<std::string_view> list = [] {
    std::vector<std::string_view> out;
    for (const auto& [letter, word] : number_abbrev_dict().rows()) {
      out.push_back(letter);
      out.push_back(word);
    }
    return out;
  }();
  return list;
}

const std::vector<std::string_view>& country_codes() {
  static const std::vector<std::string_view> list = [] {
    const auto& rows = currency_code_dict().rows();
    std::vector<std::string_view> out;
    out.reserve(2 * rows.size());
    for (const auto& row : rows) out.push_back(row.first);
    for (const auto& row : rows) out.push_back(row.second);
    return out;
  }();
  return list;
}

const std::vector<std::string_view>& currencies() {
  static const std::vector<std::string_view> list = [] {
    std::vector<std::string_view> out = currency_codes();
    out.insert(out.end(), currency_units().begin(), currency_units().end());
    out.insert(out.end(), country_codes().begin(), country_codes().end());
    return out;
  }();
  return list;
}

}  // namespace verbalist
