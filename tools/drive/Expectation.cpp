/*
 * Turns the words of an expect line into an Expectation, and holds values from the game's dumps up
 * against it. Parse picks the subject from the first word and the number of words, and reads the
 * wanted value through ValueOf. For the check itself, FieldOf finds the actual value by walking a
 * dotted path through a node's dump, and Comparison::FailureOf compares the two, by number where
 * both are numbers. A line that fits no form throws std::invalid_argument, while a path that leads
 * nowhere gives nothing.
 */
#include "tools/drive/Expectation.h"

#include <charconv>
#include <stdexcept>

namespace drive {
namespace {

using Operator = Comparison::Operator;

// An absolute gap, used by ~ alone: 1.009 is near 1, 1.02 is not.
constexpr double kNearness = 0.01;
/// Dumps hold floats, which a script writes in decimals.
constexpr double kSameNumber = 1e-6;

// SymbolOf takes the first match, so = must stand before == for messages to show it.
const std::pair<std::string_view, Operator> kOperators[] = {
    {"=", Operator::Equal},        {"==", Operator::Equal},  {"!=", Operator::NotEqual},       {"<", Operator::Less},
    {"<=", Operator::LessOrEqual}, {">", Operator::Greater}, {">=", Operator::GreaterOrEqual}, {"~", Operator::Near}};

constexpr const char* kGrammar =
    "write expect scene S, expect [no] node N, expect node N FIELD OP VALUE, expect [no] sound S or expect frame "
    "FIELD OP VALUE, expect band N%, expect depth clear, expect sidewalk pages";

Operator OperatorOf(const Word& word) {
  for (const auto& [text, op] : kOperators) {
    if (word == text && !word.quoted) return op;
  }
  throw std::invalid_argument("'" + word.text + "' is no comparison: use =, !=, <, <=, >, >= or ~");
}

std::string_view SymbolOf(Operator op) {
  for (const auto& [text, candidate] : kOperators) {
    if (candidate == op) return text;
  }
  return "?";
}

std::optional<double> NumberIn(const Data& value) {
  if (value.IsNumber()) return value.AsNumber();
  return std::nullopt;
}

// The tolerance grows with the wanted number but never falls below 1e-6: for 2000 it is 0.002. The
// strict operators leave out what counts as the same, so 3.0000001 is not > 3, while <= and >= let
// it in.
bool HoldsBetween(double actual, Operator op, double wanted) {
  const bool same = std::abs(actual - wanted) <= kSameNumber * std::max(1.0, std::abs(wanted));
  switch (op) {
    case Operator::Equal: return same;
    case Operator::NotEqual: return !same;
    case Operator::Less: return actual < wanted && !same;
    case Operator::LessOrEqual: return actual <= wanted || same;
    case Operator::Greater: return actual > wanted && !same;
    case Operator::GreaterOrEqual: return actual >= wanted || same;
    case Operator::Near: return std::abs(actual - wanted) <= kNearness;
  }
  return false;
}

// x, y, z and w become 0, 1, 2 and 3; w has its own case because it comes before x in the
// alphabet. Anything else must be a whole number to its last character, so 1a and -1 give nothing.
std::optional<int> IndexOf(std::string_view step) {
  if (step.size() == 1 && step[0] >= 'w' && step[0] <= 'z') return step[0] == 'w' ? 3 : step[0] - 'x';
  int index = 0;
  const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
  if (error != std::errc() || end != step.data() + step.size() || index < 0) return std::nullopt;
  return index;
}

const Data* ComponentOf(const Data& node, std::string_view className) {
  const Data* components = node.Find("components");
  if (!components || !components->IsArray()) return nullptr;
  for (const Data& component : components->AsArray()) {
    const Data* name = component.Find("class");
    if (name && name->IsText() && name->AsText() == className) return &component;
  }
  return nullptr;
}

// The result points into value, which must outlive it. An index past the end, or a step into a
// plain value, gives null.
const Data* Step(const Data& value, std::string_view step) {
  if (value.IsMap()) return value.Find(step);
  if (!value.IsArray()) return nullptr;
  const std::optional<int> index = IndexOf(step);
  return index && *index < std::ssize(value.AsArray()) ? &value.AsArray()[*index] : nullptr;
}

/// "6%" as 0.06: a share of the screen, below a half.
float ShareOf(const Word& word) {
  const std::string_view text = word.text;
  float percent = -1;
  // In 6% this is where the percent sign stands, so the number must fill all the text before it;
  // 6x% stops early and is turned down.
  const char* end = text.data() + text.size() - 1;
  if (!word.quoted && text.ends_with('%')) {
    if (const auto [last, error] = std::from_chars(text.data(), end, percent); error != std::errc() || last != end)
      percent = -1;
  }
  if (percent < 0 || percent >= 50) throw std::invalid_argument("a band is a share of the screen's height: band 6%");
  return percent / 100;
}

}  // namespace

std::optional<std::string> Comparison::FailureOf(const Data& actual) const {
  const std::optional<double> number = NumberIn(actual), wanted = NumberIn(value);
  bool holds = false;
  if (number && wanted) {
    holds = HoldsBetween(*number, op, *wanted);
  } else if (op == Operator::Equal || op == Operator::NotEqual) {
    // Equality works for values of any kind: the inner test must come out true for =, and false
    // for !=.
    holds = (actual == value) == (op == Operator::Equal);
  } else {
    return fmt::format("is {}, which is not a number", actual.ToJson());
  }
  if (holds) return std::nullopt;
  return fmt::format("is {}, not {} {}", actual.ToJson(), SymbolOf(op), value.ToJson());
}

Expectation Expectation::Parse(std::span<const Word> words) {
  Expectation expectation;
  const bool denied = !words.empty() && words[0] == "no";
  // With "no" cut off, words[0] is the subject from here on, and each branch decides whether it
  // may be denied.
  if (denied) words = words.subspan(1);
  if (words.size() < 2) throw std::invalid_argument(kGrammar);
  expectation.name = words[1].text;
  // expect node sidewalk NAME ...: the person is first found on whichever page of the open sidewalk's row they wait.
  if (words[0] == "node" && !denied && words.size() > 2 && words[1] == "sidewalk" && !words[1].quoted) {
    // "node sidewalk kid_finn active = true" is parsed again without "sidewalk", and the name then
    // becomes Sidewalk/Row/kid_finn. A slash or a number such as #2 would not fit that path, and
    // is refused.
    std::vector<Word> rest{words[0]};
    rest.insert(rest.end(), words.begin() + 2, words.end());
    Expectation person = Parse(rest);
    if (person.nth != 1 || person.name.find('/') != std::string::npos) {
      throw std::invalid_argument("sidewalk takes the name of a person in its row");
    }
    person.name = "Sidewalk/Row/" + person.name;
    person.inSidewalk = true;
    return person;
  }
  if (words[0] == "scene" && !denied && words.size() == 2) {
    expectation.subject = Subject::Scene;
  } else if (words[0] == "sound" && words.size() == 2) {
    expectation.subject = denied ? Subject::NoSound : Subject::Sound;
  } else if (words[0] == "node" && words.size() == 2) {
    expectation.subject = denied ? Subject::NoNode : Subject::Node;
  } else if (words[0] == "node" && !denied && words.size() == 5) {
    expectation.subject = Subject::Node;
    expectation.field = words[2].text;
    expectation.comparison = Comparison{OperatorOf(words[3]), ValueOf(words[4])};
  } else if (words[0] == "frame" && !denied && words.size() == 4) {
    expectation.subject = Subject::Frame;
    expectation.field = words[1].text;
    expectation.comparison = Comparison{OperatorOf(words[2]), ValueOf(words[3])};
  } else if (words[0] == "band" && !denied && words.size() == 2) {
    expectation.subject = Subject::Band;
    expectation.band = ShareOf(words[1]);
  } else if (words[0] == "depth" && !denied && words.size() == 2 && words[1] == "clear" && !words[1].quoted) {
    expectation.subject = Subject::Depth;
  } else if (words[0] == "sidewalk" && !denied && words.size() == 2 && words[1] == "pages" && !words[1].quoted) {
    expectation.subject = Subject::SidewalkPages;
  } else if (words[0] == "node" && !denied && words.size() > 2) {
    throw std::invalid_argument("a field needs a comparison and a value, as in: expect node Apple position.x > 3");
  } else {
    throw std::invalid_argument(kGrammar);
  }
  if (words[0] == "node") {
    NodeName node = NodeNameOf(words[1]);
    expectation.name = std::move(node.path);
    expectation.nth = node.nth;
  }
  return expectation;
}

// A node's own field comes before a component class of the same name. For position.x the first
// step is position, with the dot at 8, and x then picks entry 0 if position is a list; a step that
// finds nothing ends the walk. The value given back is a copy.
std::optional<Data> FieldOf(const Data& node, std::string_view path) {
  const size_t dot = path.find('.');
  const std::string_view first = path.substr(0, dot);
  const Data* value = node.Find(first);
  if (!value) value = ComponentOf(node, first);
  for (size_t start = dot; value && start != path.npos;) {
    const size_t end = path.find('.', start + 1);
    const std::string_view step = path.substr(start + 1, end == path.npos ? path.npos : end - start - 1);
    // The last step of a path may count a list's entries, so that a script can tell an emptied list.
    if (end == path.npos && step == "count" && value->IsArray())
      return Data(static_cast<int64_t>(value->AsArray().size()));
    value = Step(*value, step);
    start = end;
  }
  return value ? std::optional(*value) : std::nullopt;
}

// A variant needs a hyphen and at least one digit after the name, hence the size + 2: pop-2 is
// called pop, but pop- and pop-up are not.
bool IsSoundCalled(std::string_view clip, std::string_view name) {
  if (clip == name) return true;
  if (!clip.starts_with(name) || clip.size() < name.size() + 2 || clip[name.size()] != '-') return false;
  return clip.substr(name.size() + 1).find_first_not_of("0123456789") == std::string_view::npos;
}

Data ValueOf(const Word& word) {
  if (word.quoted) return word.text;
  if (word == "true" || word == "false") return word == "true";
  if (word == "null") return nullptr;
  double number = 0;
  const char* end = word.text.data() + word.text.size();
  // The number must use up the whole word, or the word stays text: 3.5 is a number, 3a is not.
  if (const auto [last, error] = std::from_chars(word.text.data(), end, number); error == std::errc() && last == end) {
    return number;
  }
  return word.text;
}

}  // namespace drive
