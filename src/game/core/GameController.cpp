/*
 * Keeps one controller registered in the session and serves its content, sounds, scene changes and
 * lifetime totals. Awake comes first: it connects both audio sources to the audio service, takes
 * levels, dictionary and translations from the loaded content and reads the sound switch. Scene
 * changes share one sequence, which starts a load and looks at it frame by frame until it is done.
 * The Save methods read a stored total, add to it and write it back, leaving list handling and
 * overflow to the StoredLists functions.
 */
#include "GameController.h"

#include <utility>

#include "GameSession.h"
#include "PlayerProgress.h"
#include "StoredLists.h"
#include "WordSolver.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace wordwyrm {

// Without an output, as before Awake, the call does nothing instead of using a null pointer; Play
// and Stop keep the same rule.
void AudioSource::PlayOneShot(const AudioClip& c) const {
    if (output) output->PlayOnce(c.name);
}
void AudioSource::Play(const AudioClip& c) const {
    if (output) output->PlayMusic(c.name);
}
void AudioSource::Stop() const {
    if (output) output->StopMusic();
}

GameController::GameController(std::shared_ptr<const GameContent> content) : content_(std::move(content)) {
    // Clips 0 to 4, in the order PlayRandomZibboCongratulations goes through them.
    for (int i = 0; i < 5; ++i)
        SFX_ZibboCongratulationMessages.push_back({"SFX_ZibboCongratulationMessages_" + std::to_string(i)});
    MusicSource.clip = {kMusicClip};
}

GameController::~GameController() {
    // A duplicate turned away in Awake is destroyed too, and must not clear the pointer to the
    // controller still in use.
    if (Session(*this).gameController == this) Session(*this).gameController = nullptr;
}

void GameController::Awake() {
    engine::Audio* audio = GetWorld().GetServices().audio;
    SFX_Audio.output = audio;
    MusicSource.output = audio;
    // The first controller to wake takes the session's slot; a later one asks for its own object
    // to be destroyed and leaves the slot alone.
    if (!Session(*this).gameController)
        Session(*this).gameController = this;
    else
        Object().Destroy();
    Object().DontDestroyOnLoad();
    LoadLevels();
    LoadDictionary();
    LoadTranslations();
    // GetMaxLevel gives the length of the score list, so three scores, for levels 0 to 2, make
    // level 3 the current one.
    Session(*this).progress.CurrentLevel = Session(*this).progress.GetMaxLevel();
    PlaySounds = GetWorld().GetServices().store->GetInt(keys::kPlaySounds, 1) != 0;
}

void GameController::LoadLevels() { Levels = content_->levels; }
void GameController::LoadDictionary() { WordDictionary = content_->dictionary; }
const WordSolver& GameController::Solver() {
    // Needs WordDictionary, so LoadDictionary must have run before the first call; later calls
    // reuse the same solver.
    if (!solver_) solver_ = std::make_shared<const WordSolver>(*WordDictionary);
    return *solver_;
}

void GameController::LoadTranslations() { AllTranslations = content_->allTranslations; }

const translationpack& GameController::Translations() const {
    const translationpack* found = nullptr;
    int matches = 0;
    // The loop goes through all packs instead of stopping at a match, so that two packs for "en"
    // throw just as none does.
    for (const translationpack& pack : AllTranslations.packs) {
        if (pack.language != CurrentLanguage) continue;
        found = &pack;
        ++matches;
    }
    if (matches != 1)
        throw TranslationError("expected one language pack for \"" + CurrentLanguage + "\", found " +
                               std::to_string(matches));
    return *found;
}

// The name is taken by value because the coroutine can outlive the call that started it, and a
// reference could then dangle.
engine::Sequence GameController::LoadYourAsyncScene(std::string sceneName) {
    std::shared_ptr<engine::SceneLoad> load = GetWorld().LoadSceneAsync(sceneName);
    while (!load->isDone) co_await engine::NextFrame();
}

void GameController::LoadScene(const std::string& sceneName) { StartSequence(LoadYourAsyncScene(sceneName)); }

void GameController::GoToSettings() { LoadScene("Settings"); }
void GameController::GoToLevelSelect() { LoadScene("LevelSelect"); }
void GameController::GoToStatistics() { LoadScene("Statistics"); }
void GameController::GoToChallengeMenu() { LoadScene("ChallengeMenu"); }
void GameController::PlayEndlessMode() { LoadScene("EndlessMode"); }
void GameController::PlayDailyMode() { LoadScene("DailyMode"); }
void GameController::PlayGameAfterAdvert() { LoadScene("Game"); }
void GameController::PlayChallengeAfterAdvert() { LoadScene("Challenge"); }

void GameController::StartGame() {
    // The flag is set ahead of the advert scene and stays with this controller, so it still tells
    // the two kinds of play apart after the scene change.
    PlayingChallengeLevel = false;
    LoadScene("Advert");
}

void GameController::StartChallenge() {
    PlayingChallengeLevel = true;
    LoadScene("Advert");
}

void GameController::ReturnToMainMenu() {
    PlayingChallengeLevel = false;
    LoadScene("MainMenu");
}

void GameController::PlaySound(const AudioClip& clip) {
    if (PlaySounds) SFX_Audio.PlayOneShot(clip);
}

void GameController::PlaySFX_Success() { PlaySound(SFX_Success); }
void GameController::PlaySFX_Failed() { PlaySound(SFX_Failed); }
void GameController::PlaySFX_GameOver() { PlaySound(SFX_GameOver); }
void GameController::PlaySFX_HighScore() { PlaySound(SFX_Highscore); }
void GameController::PlaySFX_ButtonClick() { PlaySound(SFX_ButtonClick); }
void GameController::PlaySFX_GemSubmit() { PlaySound(SFX_GemSubmit); }
void GameController::PlaySFX_ZibboTimesUp() { PlaySound(SFX_ZibboTimesUp); }
void GameController::PlaySFX_TimerTick() { PlaySound(SFX_TimerTick); }
void GameController::PlaySFX_ZibboAhBoo() { PlaySound(SFX_ZibboAhBoo); }
void GameController::PlaySFX_ZibboOhMy() { PlaySound(SFX_ZibboOhMy); }
// The clip is looked up before PlaySound tests the switch, so a step above 3 throws
// std::out_of_range even with sounds off.
void GameController::PlaySFX_Praise(std::size_t step) { PlaySound(SFX_Praise.at(step)); }

// Plays the clips in turn, not at random: 0 to 4, then 0 again. With sounds off it returns early,
// so the turn does not advance.
void GameController::PlayRandomZibboCongratulations() {
    if (!PlaySounds || SFX_ZibboCongratulationMessages.empty()) return;
    if (CongratulationsCount >= static_cast<std::int32_t>(SFX_ZibboCongratulationMessages.size()) ||
        CongratulationsCount < 0)
        CongratulationsCount = 0;
    SFX_Audio.PlayOneShot(SFX_ZibboCongratulationMessages[static_cast<std::size_t>(CongratulationsCount)]);
    ++CongratulationsCount;
}

// A change to PlayMusic is heard only once this is called.
void GameController::ControlMusic() {
    if (PlayMusic)
        MusicSource.Play(MusicSource.clip);
    else
        MusicSource.Stop();
}

// Entry 0 holds the three-letter total and entry 5 the eight-letter one. A stored "4,1" with 2, 0,
// 1, 0, 0, 0 added becomes "6,1,1,0,0,0"; entries past the sixth are dropped.
void GameController::SaveWordCount(std::int32_t lets3, std::int32_t lets4, std::int32_t lets5, std::int32_t lets6,
                                   std::int32_t lets7, std::int32_t lets8) {
    engine::KeyValueStore& store = *GetWorld().GetServices().store;
    std::vector<std::string> entries = Split(store.GetString(keys::kLettersFound, keys::kLettersFoundDefault), ',');
    const std::int32_t added[6] = {lets3, lets4, lets5, lets6, lets7, lets8};
    std::vector<std::string> totals;
    for (std::size_t k = 0; k < 6; ++k) {
        // A damaged or short list counts its missing or unreadable entries as 0.
        totals.push_back(std::to_string(CounterPlus(TotalAt(entries, k), added[k])));
    }
    store.SetString(keys::kLettersFound, Join(totals, ','));
}

void GameController::SaveGemCount(std::int32_t gems) {
    engine::KeyValueStore& store = *GetWorld().GetServices().store;
    store.SetInt(keys::kGemsFound, CounterPlus(store.GetInt(keys::kGemsFound, 0), gems));
}

void GameController::SaveNaughtyFound(const std::string& word) {
    engine::KeyValueStore& store = *GetWorld().GetServices().store;
    std::vector<std::string> words = Split(word, ',');
    // Lower case makes "Cat" and "cat" count as the same word when AddToWordCounts merges them.
    for (std::string& w : words) w = ToLower(std::move(w));
    store.SetString(keys::kNaughtyFound, AddToWordCounts(store.GetString(keys::kNaughtyFound, ""), words));
}

}  // namespace wordwyrm
