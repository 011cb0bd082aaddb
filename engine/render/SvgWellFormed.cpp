/*
 * Checks the structure of an SVG text in one forward pass and reports the first problem with its
 * line. Run steps over the text between tags and hands each '<' to Markup, which picks the routine
 * for that construct. The routines share the position, the line count and the stack of open
 * elements. Each returns an empty string once it has moved past its construct, and the first
 * message that is not empty ends the scan.
 */
#include "engine/render/SvgWellFormed.h"

#include <cctype>
#include <vector>

namespace eng {
namespace {

// Deeper than any drawing needs; keeps the tag stack small.
constexpr size_t kMaxDepth = 256;

// Made for a single Run. It holds a view, so the text must outlive it.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    std::string Run() {
        while (at_ < text_.size()) {
            if (text_[at_] != '<') {
                if (text_[at_] == '\n') ++line_;
                // An empty stack after the root was seen means the root has closed; only white
                // space may follow.
                if (stack_.empty() && !std::isspace(static_cast<unsigned char>(text_[at_])) && sawRoot_)
                    return Where("text after the root element");
                ++at_;
                continue;
            }
            if (std::string problem = Markup(); !problem.empty()) return problem;
        }
        // Names the innermost element still open. "<svg><g>" reports g, not svg.
        if (!stack_.empty()) return Where("<" + stack_.back() + "> is never closed");
        if (!sawRoot_) return Where("no <svg> element");
        return {};
    }

private:
    // The line is where the scan stands, which for something never closed is where the text ran
    // out, not where it was opened.
    std::string Where(const std::string& what) const { return "line " + std::to_string(line_) + ": " + what; }

    bool StartsWith(std::string_view s) const { return text_.substr(at_, s.size()) == s; }

    // Skips to just past `end`; false when the text ends first.
    bool SkipPast(std::string_view end) {
        // Newlines are counted on the way; each loop that moves over arbitrary text must do so, or
        // later messages name the wrong line.
        while (at_ < text_.size() && !StartsWith(end)) {
            if (text_[at_] == '\n') ++line_;
            ++at_;
        }
        if (at_ >= text_.size()) return false;
        at_ += end.size();
        return true;
    }

    // Returns an empty string without moving when no name starts here; StartTag and Attribute
    // report that as an error.
    std::string Name() {
        const size_t start = at_;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            // The cast matters: passing a negative char to isalnum is undefined behaviour.
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '-' || c == '_' || c == '.')) break;
            ++at_;
        }
        return std::string(text_.substr(start, at_ - start));
    }

    void SkipSpace() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) {
            if (text_[at_] == '\n') ++line_;
            ++at_;
        }
    }

    std::string Markup() {
        // The order counts: comments and CDATA also begin with "<!", and the general case would
        // end them at the first '>' inside.
        if (StartsWith("<!--")) return SkipPast("-->") ? "" : Where("a comment is never closed");
        if (StartsWith("<![CDATA[")) return SkipPast("]]>") ? "" : Where("a CDATA section is never closed");
        if (StartsWith("<?")) return SkipPast("?>") ? "" : Where("a declaration is never closed");
        if (StartsWith("<!")) return SkipPast(">") ? "" : Where("a declaration is never closed");
        if (StartsWith("</")) return EndTag();
        return StartTag();
    }

    std::string EndTag() {
        at_ += 2;
        const std::string name = Name();
        SkipSpace();
        if (at_ >= text_.size() || text_[at_] != '>') return Where("</" + name + " is never closed");
        ++at_;
        // Only the innermost open element may close, so "<g><a></g>" fails at "</g>". The empty
        // test must come before back().
        if (stack_.empty() || stack_.back() != name) return Where("</" + name + "> closes nothing open");
        stack_.pop_back();
        return {};
    }

    std::string StartTag() {
        ++at_;
        const std::string name = Name();
        if (name.empty()) return Where("a '<' that starts no tag");
        // With nothing open, this tag can only be the root.
        if (stack_.empty()) {
            if (sawRoot_) return Where("a second root element <" + name + ">");
            if (name != "svg") return Where("the root element is <" + name + ">, not <svg>");
            sawRoot_ = true;
        }
        for (;;) {
            SkipSpace();
            if (at_ >= text_.size()) return Where("<" + name + " is never closed");
            // A self-closing element is never pushed, so it needs no end tag and does not count
            // towards the depth.
            if (StartsWith("/>")) {
                at_ += 2;
                return {};
            }
            if (text_[at_] == '>') {
                ++at_;
                // Allows kMaxDepth elements open at once; the next one that would stay open is
                // refused.
                if (stack_.size() >= kMaxDepth) return Where("elements nested too deep");
                stack_.push_back(name);
                return {};
            }
            if (std::string problem = Attribute(name); !problem.empty()) return problem;
        }
    }

    std::string Attribute(const std::string& tag) {
        const std::string name = Name();
        // Reading text_[at_] is within bounds: StartTag has checked that text remains, and an
        // empty name means the position has not moved.
        if (name.empty()) return Where("unexpected '" + std::string(1, text_[at_]) + "' in <" + tag + ">");
        SkipSpace();
        if (at_ >= text_.size() || text_[at_] != '=')
            return Where("attribute " + name + " of <" + tag + "> has no value");
        ++at_;
        SkipSpace();
        if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) {
            return Where("attribute " + name + " of <" + tag + "> is not quoted");
        }
        const char quote = text_[at_++];
        while (at_ < text_.size() && text_[at_] != quote) {
            // XML forbids a raw '<' in a value. This also catches a missing end quote near its
            // place rather than at the end of the text.
            if (text_[at_] == '<') return Where("a '<' inside attribute " + name + " of <" + tag + ">");
            if (text_[at_] == '\n') ++line_;
            ++at_;
        }
        if (at_ >= text_.size()) return Where("attribute " + name + " of <" + tag + "> is never closed");
        ++at_;
        return {};
    }

    std::string_view text_;
    size_t at_ = 0;
    int line_ = 1;
    // Names of the open elements, the root first.
    std::vector<std::string> stack_;
    // Stays true once the root has closed, which tells "after the root" from "before it" while the
    // stack is empty.
    bool sawRoot_ = false;
};

}  // namespace

std::string SvgWellFormed::Problem(std::string_view text) {
    return Scanner(text).Run();
}

}  // namespace eng
