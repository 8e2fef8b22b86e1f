/* Events: the club's events with their participants, grant categories and photos. */
