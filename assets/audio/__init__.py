"""The game's sounds and music, synthesised from noise and tones. Every clip is the same on every build."""
