/*
 * Builds a score line by line: the first word of a line says whether it sets the tempo, adds a
 * voice, starts a passage or gives bars to a voice. Voices play side by side within a passage, so
 * each counts its own bars there, and the passage's length joins the score's total when the next
 * passage or the file's end closes it. Note times come from those two counts. A broken rule
 * throws, and readScore puts the path and line number in front.
 */
#include "score.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>

namespace music {
namespace {

using Words = std::span<const std::string>;

constexpr double longestSeconds = 600;

void require(bool condition, const std::string& complaint) {
    if (!condition) {
        throw std::runtime_error(complaint);
    }
}

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    // Stops at a word that begins with '#', so a remark can follow the music, while the sharp in
    // F#4 does not start one.
    for (std::string word; stream >> word && word.front() != '#';) {
        words.push_back(word);
    }
    return words;
}

double numberOf(const std::string& word, int least, int most) {
    std::istringstream stream(word);
    double value = 0;
    // The number must use up the word: "12x" yields 12 but stops short of the end, so eof is false
    // and it is refused.
    require(stream >> value && stream.eof() && value >= least && value <= most,
            "'" + word + "' is not a number from " + std::to_string(least) + " to " + std::to_string(most));
    return value;
}

int pitchOf(const std::string& word) {
    // A letter's place in the string is its semitone above C: D is at 2, F at 5, B at 11. A word
    // holds no spaces, so the gaps can't match.
    const std::size_t semitone = std::string_view("C D EF G A B").find(word.front());
    const bool sharp = word.size() == 3 && word[1] == '#';
    const bool flat = word.size() == 3 && word[1] == 'b';
    const int octave = word.back() - '0';
    require(semitone != std::string_view::npos && (word.size() == 2 || sharp || flat) && octave >= 1 &&
                octave <= 6,
            "'" + word + "' is not a note from C1 to B6");
    // A4 gives 12 * 5 + 9 = 69, and Bb3 gives 12 * 4 + 11 - 1 = 58.
    return 12 * (octave + 1) + static_cast<int>(semitone) + (sharp ? 1 : 0) - (flat ? 1 : 0);
}

class Reader {
public:
    void readLine(Words words) {
        if (words.empty()) {
            return;
        }
        if (words[0] == "tempo") {
            require(words.size() == 3, "expected: tempo BEATS_A_MINUTE BEATS_A_BAR");
            // 90 beats a minute with 3 to the bar make 60 / 90 * 3 = 2 seconds. Notes are timed in
            // bars, so the last tempo line holds for the whole piece.
            score.barSeconds = 60 / numberOf(words[1], 20, 300) * numberOf(words[2], 1, 12);
        } else if (words[0] == "voice") {
            require(words.size() == 5, "expected: voice NAME INSTRUMENT DECIBELS PAN");
            addVoice(words);
        } else if (words[0] == "passage") {
            require(words.size() == 2, "expected: passage DECIBELS");
            endPassage();
            passageDecibels = numberOf(words[1], -40, 20);
        } else {
            require(staves.contains(words[0]), "there is no voice '" + words[0] + "'");
            readBars(staves.at(words[0]), words.subspan(1));
        }
    }

    Score finish() {
        endPassage();
        for (const auto& [name, staff] : staves) {
            if (!staff.voice.notes.empty()) {
                score.voices.push_back(staff.voice);
            }
        }
        require(score.barSeconds > 0, "the score has no tempo");
        require(!score.voices.empty(), "the score has no notes");
        require(score.bars * score.barSeconds <= longestSeconds, "the score is over ten minutes long");
        return score;
    }

private:
    struct Staff {
        Voice voice;
        double decibels = 0;
        int barsInPassage = 0;
        bool sounding = false;
    };

    void addVoice(Words words) {
        require(!staves.contains(words[1]), "there is already a voice '" + words[1] + "'");
        Staff& staff = staves[words[1]];
        staff.voice.instrument = findInstrument(words[2]);
        require(staff.voice.instrument != nullptr, "there is no instrument '" + words[2] + "'");
        staff.decibels = numberOf(words[3], -60, 20);
        staff.voice.pan = numberOf(words[4], -1, 1);
    }

    void readBars(Staff& staff, Words words) {
        require(words.size() > 1 && words.front() == "|" && words.back() == "|",
                "bars must start and end with |");
        for (auto first = words.begin() + 1; first != words.end();) {
            // The last word is a bar line, so the search finds one each time and the loop ends
            // exactly at the end.
            const auto barLine = std::find(first, words.end(), "|");
            readBar(staff, Words(first, barLine));
            first = barLine + 1;
        }
    }

    void readBar(Staff& staff, Words words) const {
        require(!words.empty(), "a bar is empty");
        const double step = 1 / static_cast<double>(words.size());
        // Each bar starts from a whole number, so rounding in the steps can't build up, and a
        // first note lies exactly on the bar, which the synth tests for.
        double time = score.bars + staff.barsInPassage++;
        for (const std::string& word : words) {
            if (word == "-") {
                // A hold may cross a bar line: in | C4 - | - . | from bar 0, the note ends at 1.5.
                require(staff.sounding, "'-' has no note to hold");
                staff.voice.notes.back().end = time + step;
            } else if (word != ".") {
                staff.voice.notes.push_back({.start = time,
                                             .end = time + step,
                                             .pitch = pitchOf(word),
                                             .decibels = staff.decibels + passageDecibels});
            }
            staff.sounding = word != ".";
            time += step;
        }
    }

    void endPassage() {
        int bars = 0;
        for (const auto& [name, staff] : staves) {
            bars = std::max(bars, staff.barsInPassage);
        }
        for (auto& [name, staff] : staves) {
            // A voice plays either none of the passage or its full length.
            require(staff.barsInPassage == 0 || staff.barsInPassage == bars,
                    "'" + name + "' is short of bars in the passage that ends here");
            // A voice that sat out a passage loses its note, or a later '-' would stretch that
            // note across the gap.
            staff.sounding = staff.sounding && staff.barsInPassage == bars;
            staff.barsInPassage = 0;
        }
        score.bars += bars;
    }

    Score score;
    std::map<std::string, Staff> staves;
    double passageDecibels = 0;
};

}  // namespace

Score readScore(const std::string& path) {
    std::ifstream file(path);
    // Outside the try, since there is no line to name yet.
    require(file.is_open(), "can't read " + path);
    Reader reader;
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(file, line);) {
            ++lineNumber;
            reader.readLine(wordsOf(line));
        }
        return reader.finish();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": " + error.what());
    }
}

}  // namespace music
