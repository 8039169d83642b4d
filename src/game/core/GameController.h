#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameContent.h"
#include "engine/Component.h"
#include "engine/Sequence.h"

namespace engine {
class Audio;
}

namespace wordwyrm {

class WordSolver;

// A named sound. The name is what the audio service plays.
struct AudioClip {
    std::string name;
};

// Where clips are played.
struct AudioSource {
    engine::Audio* output = nullptr;
    void PlayOneShot(const AudioClip& clip) const;
    void Play(const AudioClip& clip) const;
    void Stop() const;
    AudioClip clip;  // the source's own clip, for music
};

// No language pack, or more than one, matches the current language.
class TranslationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The clip the game plays as its music.
inline constexpr const char* kMusicClip = "Music";

// The one controller that lives for the whole run: content, sounds, the
// challenge flag, the scene flow and the lifetime statistics.
class GameController : public engine::Component {
public:
    explicit GameController(std::shared_ptr<const GameContent> content);
    ~GameController() override;

    AudioSource MusicSource;  // plays kMusicClip
    AudioSource SFX_Audio;
    AudioClip SFX_Success{"SFX_Success"};
    AudioClip SFX_Failed{"SFX_Failed"};
    AudioClip SFX_GameOver{"SFX_GameOver"};
    AudioClip SFX_Highscore{"SFX_Highscore"};
    AudioClip SFX_ButtonClick{"SFX_ButtonClick"};
    AudioClip SFX_GemSubmit{"SFX_GemSubmit"};
    AudioClip SFX_ZibboTimesUp{"SFX_ZibboTimesUp"};
    AudioClip SFX_TimerTick{"SFX_TimerTick"};
    AudioClip SFX_ZibboAhBoo{"SFX_ZibboAhBoo"};
    AudioClip SFX_ZibboOhMy{"SFX_ZibboOhMy"};
    // A long word's chime, by its step of praise.
    std::vector<AudioClip> SFX_Praise{{"SFX_Praise_0"}, {"SFX_Praise_1"}, {"SFX_Praise_2"}, {"SFX_Praise_3"}};
    std::vector<AudioClip> SFX_ZibboCongratulationMessages;
    bool PlayMusic = true;
    bool PlaySounds = true;
    wordwyrm::Levels Levels;
    std::shared_ptr<const WordList> WordDictionary;
    translations AllTranslations;
    std::string CurrentLanguage = "en";
    std::int32_t CongratulationsCount = 0;
    bool PlayingChallengeLevel = false;

    // The pack of the current language; throws TranslationError unless exactly one matches.
    const translationpack& Translations() const;

    void Awake() override;

    void LoadLevels();
    void LoadDictionary();
    void LoadTranslations();

    void GoToSettings();
    void GoToLevelSelect();
    void GoToStatistics();
    void GoToChallengeMenu();
    void PlayEndlessMode();
    void PlayDailyMode();
    void StartGame();
    void StartChallenge();
    void ReturnToMainMenu();
    void PlayGameAfterAdvert();
    void PlayChallengeAfterAdvert();
    engine::Sequence LoadYourAsyncScene(std::string sceneName);

    void PlaySFX_Success();
    void PlaySFX_Failed();
    void PlaySFX_GameOver();
    void PlaySFX_HighScore();
    void PlaySFX_ButtonClick();
    void PlaySFX_GemSubmit();
    void PlaySFX_ZibboTimesUp();
    void PlaySFX_TimerTick();
    void PlaySFX_ZibboAhBoo();
    void PlaySFX_ZibboOhMy();
    void PlaySFX_Praise(std::size_t step);
    void PlayRandomZibboCongratulations();

    void ControlMusic();
    void SetCurrentLanguage(const std::string& languageString) { CurrentLanguage = languageString; }
    void SaveWordCount(std::int32_t lets3, std::int32_t lets4, std::int32_t lets5, std::int32_t lets6,
                       std::int32_t lets7, std::int32_t lets8);
    void SaveGemCount(std::int32_t gems);
    void SaveNaughtyFound(const std::string& word);

    // The challenge resource, for the challenge menu.
    const GameContent& Content() const { return *content_; }
    // The solver over the dictionary, made on first use: a round's results look for a word missed.
    const WordSolver& Solver();

private:
    void PlaySound(const AudioClip& clip);
    void LoadScene(const std::string& sceneName);
    std::shared_ptr<const GameContent> content_;
    std::shared_ptr<const WordSolver> solver_;
};

}  // namespace wordwyrm
