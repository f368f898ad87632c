"""The main page: the house, its furniture, the mother, the top bar and the tutorial's shades."""
