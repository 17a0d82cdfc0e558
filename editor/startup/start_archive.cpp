#include "start_archive.h"

#include "common/whole_number_text.h"
#include "toolkit_options.h"

#include <filesystem>
#include <vector>

namespace dm {
namespace {

// The user's prompts, with the open dialog answered by the archive from the command line.
class NamedArchivePrompts : public Prompts {
  public:
    NamedArchivePrompts(Prompts& user, std::string archive)
        : user_(user), archive_(std::move(archive)) {}

    void showMessage(const std::string& text) override { user_.showMessage(text); }
    void showError(const std::string& text) override { user_.showError(text); }
    SaveChoice askToSaveChanges(const std::string& text) override {
        return user_.askToSaveChanges(text);
    }
    std::optional<std::string> askText(const std::string& caption, const std::string& prompt,
                                       const std::string& initialText) override {
        return user_.askText(caption, prompt, initialText);
    }
    // Filter and start directory are ignored; every open request in this workflow yields the
    // command-line archive.
    std::optional<std::string> chooseFileToOpen(const std::string&, const std::string&) override {
        return archive_;
    }
    std::optional<std::string> chooseFileToSave(const std::string& filter,
                                                const std::string& startDirectory) override {
        return user_.chooseFileToSave(filter, startDirectory);
    }

  private:
    Prompts& user_;
    std::string archive_;
};

// Takes the level from the command line in place of the Choose Level dialog. A level the archive
// has no line for is reported and cancels, which puts the previous state back.
class NamedLevelChooser : public LevelChooser {
  public:
    NamedLevelChooser(std::int32_t level, const std::string& archive, Prompts& prompts)
        : level_(level), archive_(archive), prompts_(prompts) {}

    Choice chooseLevel(const std::vector<std::string>& lines, int) override {
        // With 3 lines, levels 0 to 2 are taken. A level of 3 or -1 gets the message naming
        // "levels 0 to 2".
        const auto lineCount = static_cast<std::int32_t>(lines.size());
        if (level_ >= 0 && level_ < lineCount)
            return {Outcome::Chosen, level_};
        const std::string levels =
            lineCount == 0 ? "it holds no levels" : "levels 0 to " + std::to_string(lineCount - 1);
        prompts_.showMessage("There is no level " + std::to_string(level_) + " in \"" + archive_ +
                             "\" (" + levels + ").");
        return {Outcome::Cancelled, -1};
    }

  private:
    std::int32_t level_;
    // A reference, so start.archive must outlive the chooser; openStartArchive keeps both within
    // one call.
    const std::string& archive_;
    Prompts& prompts_;
};

} // namespace

StartArguments parseStartArguments(std::span<const std::string> args) {
    std::vector<std::string> operands;
    for (std::size_t i = 0; i < args.size();) {
        // Toolkit options, with any value words they take, are stepped over; taken counts the
        // words consumed.
        if (const std::size_t taken = toolkitOptionWords(args.subspan(i)); taken > 0) {
            i += taken;
            continue;
        }
        const std::string& word = args[i++];
        // A lone "-" is kept as an operand.
        if (word.size() > 1 && word.starts_with('-'))
            return {.archive = std::nullopt, .usageError = true, .unknownOption = word};
        operands.push_back(word);
    }
    // No operands gives the default result: no archive and no usage error.
    if (operands.empty())
        return {};
    if (operands.size() > 2)
        return {.archive = std::nullopt, .usageError = true, .unknownOption = {}};
    std::error_code unknownDirectory;
    // The word is made absolute and normalized, so "./a/../x" becomes the working directory plus
    // "/x". If that directory cannot be read, the word is kept as typed.
    const std::filesystem::path absolute = std::filesystem::absolute(operands[0], unknownDirectory);
    StartArchive start{unknownDirectory ? operands[0] : absolute.lexically_normal().string(),
                       std::nullopt};
    if (operands.size() == 2)
        start.level = operands[1];
    return {.archive = start, .usageError = false, .unknownOption = {}};
}

void printStartUsageError(std::ostream& err, const StartArguments& start) {
    if (!start.unknownOption.empty())
        err << "Unknown option: " << start.unknownOption << " (see delvemark --help)\n";
    err << "Usage: " << kWindowForm << '\n';
}

WorkflowResult openStartArchive(CurrentLevel& current, Prompts& prompts, LevelChooser& chooser,
                                const StartArchive& start) {
    NamedArchivePrompts named(prompts, start.archive);
    // Without a level, the caller's chooser still shows Choose Level for the named archive.
    if (!start.level)
        return loadFile(current, named, chooser, {});
    // The level is parsed only here. A bad number is reported through the window's prompts rather
    // than as a usage error, and the empty result loads nothing.
    const auto level = parseWholeNumber(*start.level);
    if (!level) {
        prompts.showMessage(notAWholeNumberMessage(*start.level));
        return {};
    }
    NamedLevelChooser namedLevel(*level, start.archive, prompts);
    return loadFile(current, named, namedLevel, {});
}

} // namespace dm
