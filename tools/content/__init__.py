"""Turns assets/ into the game's built-in files and the CDN tree. docs/content.md has the tour."""
