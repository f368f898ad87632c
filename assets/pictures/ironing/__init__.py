"""The ironing board: the room, the board and the iron."""
