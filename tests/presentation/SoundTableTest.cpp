/*
 * Checks the sound table from both sides: the shipped assets must load and fill each slot of a
 * SoundManager, and a faulty table must be refused with messages that name the file and the key.
 * Clips are registered first, because the table refers to them by name and is resolved against the
 * registry.
 */
#include "presentation/SoundTable.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/synth/ClipBank.h"
#include "engine/scene/Scene.h"
#include "presentation/SoundManager.h"

using namespace gorvo;
using namespace gorvo::engine;

namespace {

TEST(SoundTable, TheShippedTableNamesShippedClipsForEverySlot) {
  const std::filesystem::path assets = std::filesystem::path(GORVO_SOURCE_DIR) / "assets";
  Result<ClipBank> bank = LoadClipBank(assets);
  ASSERT_TRUE(bank.ok()) << bank.error();
  AudioClipRegistry clips;
  RegisterClips(bank.value(), clips);
  Result<SoundTable> table = LoadSoundTable(assets, clips);
  ASSERT_TRUE(table.ok()) << table.error();

  Scene scene;
  SoundManager* sound = scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
  sound->SetClips(table.value(), clips);
  ASSERT_NE(sound->musicHome, nullptr);
  // Equal sizes show that SetClips carried over each battle track of the table.
  EXPECT_EQ(sound->musicBattle.size(), table->musicBattle.size());
  for (const AudioClip* track : sound->musicBattle) EXPECT_NE(track, sound->musicHome);
  // Walks the manager's own slot list through member pointers, so a slot added there is checked
  // here without a change to the test.
  for (const SoundManager::ClipSlot& slot : SoundManager::ClipSlots())
    EXPECT_NE(sound->*slot.field, nullptr) << slot.name;
}

TEST(SoundTable, UnknownClipsMissingSlotsAndStrayKeysAreRefusedByPath) {
  AudioClipRegistry clips;
  clips.Register("music/home", 20.0);
  clips.Register("ui_click", 0.1);
  // Holds four kinds of fault at once: a misspelt clip, an unknown item in a list, required slots
  // left out, and a key that is not a slot even though its clip exists.
  const char* text = R"({"musicHome": "music/home", "musicBattle": ["music/home", "music/nope"],
                         "buttonSfx": "ui_clik", "extraSfx": "ui_click"})";
  Result<SoundTable> table = ReadSoundTable(text, "data/sounds.json", clips);
  ASSERT_FALSE(table.ok());
  // One error text must contain them all, so reading cannot stop at the first fault. Items count
  // from 0, which makes "music/nope" item 1.
  for (const char* message : {
           "data/sounds.json: /buttonSfx: expected the name of a sound in sounds/ (such as \"ui_click\" or "
           "\"music/home\"), not \"ui_clik\"",
           "data/sounds.json: /musicBattle: expected the name of a sound in sounds/",
           "not \"music/nope\" (item 1)",
           "data/sounds.json: /openChestSfx: expected a string (missing)",
           "data/sounds.json: /extraSfx: unknown key",
       })
    EXPECT_NE(table.error().find(message), std::string::npos) << message << "\n" << table.error();
}

}  // namespace
