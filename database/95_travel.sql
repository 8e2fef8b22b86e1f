/* Travel compensation: trips, settlements, travel orders, car log books,
   vehicles and contracts. */
