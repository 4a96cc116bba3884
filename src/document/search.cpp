/*
 * Finds a pattern in the document whatever its case. FindText builds a Search from the setting,
 * and ScanForPattern goes through the text one view at a time: FindCandidate picks a place where
 * the first character fits, then MatchSearchPattern checks the rest position by position. The
 * first full match is marked from the start of the word it begins in.
 */
#include "document/search.h"

#include "document/book.h"

namespace folivo {
namespace {

constexpr char16_t kWildcard = u'?';
constexpr char16_t kStressAccent = 0x0301;

// A run shrinks to its first blank, so "a  b" gives "a b"; a leading or trailing run keeps one
// blank too.
Text OneBlankPerRun(TextView pattern) {
  Text collapsed;
  for (const char16_t c : pattern) {
    if (c != u' ' || collapsed.empty() || collapsed.back() != u' ') collapsed += c;
  }
  return collapsed;
}

class Search {
 public:
  // A run of blanks in the pattern stands for one, as one in the text stands for a run.
  Search(BookParser& parser, TextView pattern)
      : parser_(parser),
        searchLower_(ToLower(OneBlankPerRun(pattern))),
        searchUpper_(ToUpper(searchLower_)) {}

  struct Match {
    Position start;
    Position last;
  };

  [[nodiscard]] std::optional<Match> ScanForPattern(Position from) {
    if (searchLower_.empty()) return std::nullopt;
    for (Position start = std::max(from, 0); start < parser_.length && !parser_.book.readError;) {
      const TextView chars = parser_.CharsFrom(start);
      const size_t candidate = FindCandidate(chars);
      start += static_cast<Position>(candidate);
      // Nothing fits in this view, and start already stands past it.
      if (candidate == chars.size()) continue;
      if (const auto last = MatchSearchPattern(start)) return Match{start, *last};
      ++start;
    }
    return std::nullopt;
  }

 private:
  [[nodiscard]] bool Accepts(size_t index, char16_t c) const {
    return c == searchLower_[index] || c == searchUpper_[index] || searchLower_[index] == kWildcard;
  }

  [[nodiscard]] bool CanStart(char16_t c) const {
    // A paragraph mark or an object can open a match only as a blank, so a leading "?" does not
    // start on one.
    if (c == u' ' || c == kParagraphMark || c >= kFirstObjectChar) return searchLower_.front() == u' ';
    return c > u' ' && Accepts(0, c);
  }

  // The index of the first character that a match may start with; the size when there is none.
  [[nodiscard]] size_t FindCandidate(TextView chars) const {
    const char16_t lower = searchLower_.front();
    const char16_t upper = searchUpper_.front();
    // An ordinary first character needs just two comparisons; a blank or "?" has to go through
    // CanStart.
    const auto found =
        lower > u' ' && lower < kFirstObjectChar && lower != kWildcard
            ? std::find_if(chars.begin(), chars.end(), [=](char16_t c) { return c == lower || c == upper; })
            : std::find_if(chars.begin(), chars.end(), [this](char16_t c) { return CanStart(c); });
    return found - chars.begin();
  }

  // The last position of a match whose first character stands at start.
  [[nodiscard]] std::optional<Position> MatchSearchPattern(Position start) {
    Position position = start;
    // The first character has been accepted already, so the index begins at 1, and a pattern of
    // one character ends where it starts.
    for (size_t index = 1; index < searchLower_.size();) {
      if (++position >= parser_.length) return std::nullopt;
      const char16_t c = parser_.CharAt(position);
      const bool blank = c == u' ' || c == kParagraphMark;
      if (c == kFiller || c >= kFirstObjectChar) continue;
      // What does not fit is passed over only if it is a stress accent or a blank after a matched
      // blank: "a b" finds "a  b" because the second blank fails against "b" but follows the
      // pattern's own blank.
      if ((blank || c > u' ') && Accepts(index, blank ? u' ' : c)) {
        ++index;
      } else if (c != kStressAccent && (!blank || searchLower_[index - 1] != u' ')) {
        return std::nullopt;
      }
    }
    return position;
  }

  BookParser& parser_;
  // Read with the same index as searchUpper_, so the two must stay equally long.
  Text searchLower_;
  Text searchUpper_;
};

Position WordStart(BookParser& parser, Position position) {
  while (position > 0 && parser.CharAt(position) != u' ' && parser.CharAt(position) != kParagraphMark)
    --position;
  return position > 0 ? position + 1 : 0;
}

}  // namespace

std::optional<Position> FindText(BookParser& parser, Position from) {
  Book& book = parser.book;
  const Text pattern(book.settings.findText.View());
  Search search(parser, pattern);
  // This overwrites the setting, which is why the pattern was copied first. Runs of blanks stay in
  // it, since only Search collapses them.
  book.settings.findText.Assign(ToUpper(ToLower(pattern)));

  const BusyScope busy(book);
  const auto match = search.ScanForPattern(from);
  if (!match) return std::nullopt;
  const Position markStart = WordStart(parser, match->start);
  parser.marks.AddMark(markStart, match->last + 1, MarkKind::SearchHit);
  // For a match that starts on a blank at 10, WordStart gives 11 and the later one is kept; the
  // result is still 10.
  book.lastMatchStart = std::max(match->start, markStart);
  return match->start;
}

}  // namespace folivo
